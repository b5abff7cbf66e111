// SPDX-License-Identifier: GPL-3.0-or-later
// `vesno-settings check` as the teacher types it: its command line, its table and reports,
// and its refusal where no sandbox can be made.

#include "platform/text_file.h"
#include "settings/settings_tool.h"
#include "tests/support/settings_tool_run.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Creates every missing parent folder first, so a path two levels deep such as "клас/Ана
// Иванова/TSRC1_02.TXT" is written in one call. Returns true only when the file opened and every
// byte was written.
bool put(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Each wrong command line must end with kExitBadRequest and a Bulgarian message that names the
// part at fault.
TEST(CheckCommand, AWrongCommandLineIsToldInBulgarian) {
    QTemporaryDir dir;
    struct Wrong {
        QStringList arguments;
        const char* says;
    };
    // The cases are: no folder at all, a job count of zero, a job count that is not a number, an
    // empty CSV path, a write-only option given to check, and report options given to write or
    // show, which belong to check.
    const Wrong wrongs[] = {
        {{"check"}, "поне една папка"},
        {{"check", dir.path(), "--jobs", "0"}, "--jobs"},
        {{"check", dir.path(), "--jobs", "много"}, "--jobs"},
        {{"check", dir.path(), "--csv", ""}, "--csv"},
        {{"check", dir.path(), "--switch", "1=1"}, "write"},
        {{"write", "--csv", "a.csv"}, "check"},
        {{"show", "a.VFG", "--html", "a.html"}, "check"},
    };
    for (const Wrong& wrong : wrongs) {
        // The joined arguments label any failure with the command line it came from.
        SCOPED_TRACE(wrong.arguments.join(QLatin1Char(' ')).toStdString());
        const ToolRun run = runTool(wrong.arguments, builtInLesson());
        EXPECT_EQ(run.code, kExitBadRequest);
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(wrong.says))) << run.err.toStdString();
        EXPECT_TRUE(isBulgarianMessage(run.err)) << run.err.toStdString();
    }
    // dir is also the folder passed to check, so an empty dir shows that no refused run wrote a
    // report or anything else there.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// A folder that does not exist is a file problem, not a bad request. The message must name the
// missing folder so the teacher sees which path was wrong.
TEST(CheckCommand, AMissingFolderIsAFileProblem) {
    QTemporaryDir dir;
    const ToolRun run = runTool({"check", dir.filePath(QStringLiteral("няма"))}, builtInLesson());
    EXPECT_EQ(run.code, kExitFileProblem);
    EXPECT_TRUE(run.err.contains(QStringLiteral("няма"))) << run.err.toStdString();
}

// Two students are set up: Ана's task 2 cannot compile because x is undeclared, and Борис's task 1
// is a bare main.
TEST(CheckCommand, PrintsTheTableAndWritesTheReports) {
    QTemporaryDir dir;
    const QDir klas(dir.filePath(QStringLiteral("клас")));
    ASSERT_TRUE(
        put(klas.filePath(QStringLiteral("Ана Иванова/TSRC1_02.TXT")), "int main() { return x; }"));
    ASSERT_TRUE(put(klas.filePath(QStringLiteral("Борис/TSRC1_01.TXT")), "int main() {}"));
    // The snapshot is taken before the run, so the last comparison shows the check left the class
    // folder unchanged byte for byte.
    const QMap<QString, QByteArray> before = folderSnapshot(klas.path());
    const QString csv = dir.filePath(QStringLiteral("резултати.csv"));
    const QString html = dir.filePath(QStringLiteral("резултати.html"));

    const ToolRun run = runTool({"check", klas.path(), "--csv", csv, "--html", html, "--jobs", "2"},
                                builtInLesson());
    EXPECT_EQ(run.code, kExitDone) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("Ана Иванова"))) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("Задача 2: грешка при компилиране")))
        << run.out.toStdString();
    // The CSV report must open with the UTF-8 byte order mark.
    EXPECT_TRUE(fileBytes(csv).startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(fileBytes(html).contains("<table>"));
    EXPECT_EQ(folderSnapshot(klas.path()), before);
    // No progress line when the errors go to no terminal.
    EXPECT_FALSE(run.err.contains(QStringLiteral("Програми:")));
}

// The help text must show the check's usage line and its --jobs option.
TEST(CheckCommand, TheHelpNamesTheCheck) {
    const ToolRun run = runTool({"--help"}, builtInLesson());
    EXPECT_TRUE(run.out.contains(QStringLiteral("vesno-settings check ПАПКА")));
    EXPECT_TRUE(run.out.contains(QStringLiteral("--jobs N")));
}

// Where user namespaces are off, bwrap cannot make a sandbox: the check refuses to run
// anything and says how to get one. A user namespace of its own, whose limit of further
// namespaces is 0, stands for such a machine.
TEST(CheckCommand, WithoutASandboxNothingRunsAndTheTeacherIsToldWhy) {
    // unshare is needed to stand in for a machine without user namespaces. Where it is absent, the
    // test is skipped rather than failed.
    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    if (unshare.isEmpty())
        GTEST_SKIP() << "unshare is not installed";
    QTemporaryDir dir;
    const QString student = dir.filePath(QStringLiteral("ученик"));
    // If this program were ever run, it would create "ran" in the student's folder. The last
    // expectation shows that it never was.
    ASSERT_TRUE(put(QDir(student).filePath(QStringLiteral("TSRC1_01.TXT")),
                    "#include <cstdio>\nint main() { std::fopen(\"ran\", \"w\"); }\n"));
    QProcess process;
    // Inside a new user namespace mapped to root, the shell sets the limit of further user
    // namespaces to 0, or exits with 99 if it cannot. It then replaces itself with the tool,
    // passed as $0, which checks the student folder, passed as $1.
    process.start(unshare,
                  {QStringLiteral("--user"), QStringLiteral("--map-root-user"),
                   QStringLiteral("sh"), QStringLiteral("-c"),
                   QStringLiteral("echo 0 > /proc/sys/user/max_user_namespaces || exit 99; "
                                  "exec \"$0\" check \"$1\""),
                   QStringLiteral(VESNO_SETTINGS_BINARY), student});
    // The run gets up to two minutes to end.
    ASSERT_TRUE(process.waitForFinished(120000));
    // Only the shell's failed write of the limit exits with 99. That means this machine cannot
    // stage the test, not that the tool failed.
    if (process.exitCode() == 99)
        GTEST_SKIP() << "no user namespace of its own can be made here";
    const QString err = QString::fromUtf8(process.readAllStandardError());
    EXPECT_EQ(process.exitCode(), kExitCannotRun) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("sudo apt-get install bubblewrap")))
        << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("никоя програма не е пусната"))) << err.toStdString();
    // Standard output stays empty: no table is printed when nothing was run.
    EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
    EXPECT_FALSE(QFile::exists(QDir(student).filePath(QStringLiteral("ran"))));
}

} // namespace
