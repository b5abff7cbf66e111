// SPDX-License-Identifier: GPL-3.0-or-later
// The spell check of the lesson's Bulgarian, run as a teacher runs it.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Check {
    int exitCode = -1;
    QString output;
};

// Runs tools/spell_check.py under /usr/bin/python3 with the given arguments. Both output channels
// are merged, so the script's messages and errors all end up in output. It waits up to 10 s for
// the start and 120 s for the end. If the script fails to start, times out or crashes, exitCode
// stays at -1 and output stays empty.
Check runSpellCheck(const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("/usr/bin/python3"),
                  QStringList{QStringLiteral(VESNO_SOURCE_DIR "/tools/spell_check.py")} +
                      arguments);
    Check check;
    if (process.waitForStarted(10000) && process.waitForFinished(120000) &&
        process.exitStatus() == QProcess::NormalExit) {
        check.exitCode = process.exitCode();
        check.output = QString::fromUtf8(process.readAll());
    }
    return check;
}

class LessonSpelling : public testing::Test {
  protected:
    // Both tests depend on the script and on hunspell, so the fixture skips them instead of
    // failing when either one is missing.
    void SetUp() override {
        if (!QFile::exists(QStringLiteral("/usr/bin/python3")) ||
            QStandardPaths::findExecutable(QStringLiteral("hunspell")).isEmpty())
            GTEST_SKIP() << "python3 or hunspell is missing (scripts/install-packages.sh)";
    }
};

// With no arguments the script checks the lesson itself. Exit 2 stops the test at once and prints
// the script's output, while any other nonzero code fails with the unknown words listed.
TEST_F(LessonSpelling, TheLessonHasOnlyKnownOrAcceptedWords) {
    const Check check = runSpellCheck({});
    ASSERT_NE(check.exitCode, 2) << check.output.toStdString();
    EXPECT_EQ(check.exitCode, 0) << "unknown words:\n" << check.output.toStdString();
}

// Builds a one-file lesson in a temporary directory with a single Vesno_Dis text. The report must
// give each unknown word as "word: path relative to the lesson", with exit code 1. It must name
// neither the accepted word "Весно" nor the dictionary word "ограничител".
TEST_F(LessonSpelling, AMisspeltWordIsReportedWithItsFile) {
    QTemporaryDir lesson;
    ASSERT_TRUE(lesson.isValid());
    ASSERT_TRUE(QDir(lesson.path()).mkpath(QStringLiteral("Vesno_Dis")));
    QFile text(lesson.filePath(QStringLiteral("Vesno_Dis/Dopyln_M.1.txt")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("Търсене с ограничител (барьер), Весно.\n");
    text.close();

    const Check check = runSpellCheck({lesson.path()});
    ASSERT_NE(check.exitCode, 2) << check.output.toStdString();
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_TRUE(check.output.contains(QStringLiteral("барьер: Vesno_Dis/Dopyln_M.1.txt")))
        << check.output.toStdString();
    EXPECT_FALSE(check.output.contains(QStringLiteral("Весно"))) << "an accepted word";
    EXPECT_FALSE(check.output.contains(QStringLiteral("ограничител")));
}

} // namespace
