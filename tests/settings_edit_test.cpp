// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/configuration_record.h"
#include "settings/configuration_file.h"
#include "settings/settings_request.h"
#include "settings/settings_tool.h"
#include "tests/support/settings_tool_run.h"
#include "tests/support/small_file_system.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The name the tool writes in the current folder when no -o is given. The fixture and the backup
// checks read it from there.
const QString kFile = QStringLiteral("TSRC1.VFG");

// A lesson folder made the current folder, holding a configuration written earlier.
class LessonFolder : public testing::Test {
  protected:
    // The current folder is the temporary lesson folder for the whole test. The destructor
    // restores the old one before m_dir is destroyed, since members are destroyed after the
    // destructor's body. m_old keeps the bytes first written, for the backup and record
    // comparisons.
    LessonFolder() : m_previous(QDir::currentPath()) {
        QDir::setCurrent(m_dir.path());
        EXPECT_EQ(runTool({"write", "--preset", "closed", "--switch", "16=1"}, lesson).code,
                  kExitDone);
        m_old = fileBytes(kFile);
    }
    ~LessonFolder() override { QDir::setCurrent(m_previous); }

    QString path(const QString& name) const { return m_dir.filePath(name); }

    // Declared before m_dir, so it is ready when the constructor's body calls runTool.
    const LessonFacts lesson = testLesson();
    QTemporaryDir m_dir;
    QString m_previous;
    QByteArray m_old;
};

TEST(SettingsMessages, TheBulgarianCheckCatchesSystemEnglish) {
    // Paths, the program's name and option names may appear in a Bulgarian message. Any English
    // text from the system makes the check fail.
    EXPECT_TRUE(isBulgarianMessage(
        QStringLiteral("Файлът „/tmp/x.VFG“ не може да се запише: папката „/tmp/a“ не "
                       "съществува. Помощ: vesno-settings --help")));
    for (const char* english : {"Файлът „x“ не може да се запише: Not a directory.",
                                "Файлът „x“ не може да се отвори: No such file or directory.",
                                "Existing file x is not writable"})
        EXPECT_FALSE(isBulgarianMessage(QString::fromUtf8(english))) << english;
}

TEST_F(LessonFolder, BadNamesAndFoldersAreRefusedAndNothingChanges) {
    // A folder, a plain file (so that "plain.txt/TSRC1.VFG" has a file as its parent) and
    // short.VFG with 599 zero bytes, which --from and show must refuse.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("folder")));
    QFile plain(path(QStringLiteral("plain.txt")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("x");
    plain.close();
    QFile shortFile(path(QStringLiteral("short.VFG")));
    ASSERT_TRUE(shortFile.open(QIODevice::WriteOnly));
    shortFile.write(QByteArray(599, '\0'));
    shortFile.close();
    const QMap<QString, QByteArray> before = folderSnapshot(m_dir.path());
    // 304 characters, longer than the usual 255-byte limit for one file name.
    const QString tooLong = QString(300, QLatin1Char('a')) + QStringLiteral(".VFG");

    const struct {
        QStringList arguments;
        int code;
    } cases[] = {
        {{"write", "-o", ""}, kExitBadRequest},
        {{"write", "--output", "   "}, kExitBadRequest},
        {{"write", "-o", "folder"}, kExitFileProblem},
        {{"write", "-o", "none/TSRC1.VFG"}, kExitFileProblem},
        {{"write", "-o", "plain.txt/TSRC1.VFG"}, kExitFileProblem},
        {{"write", "-o", tooLong}, kExitFileProblem},
        {{"write", "--from", ""}, kExitFileProblem},
        {{"write", "--from", "none.VFG"}, kExitFileProblem},
        {{"write", "--from", "folder"}, kExitFileProblem},
        {{"write", "--from", "short.VFG"}, kExitFileProblem},
        {{"write", "--from", tooLong}, kExitFileProblem},
        {{"show", ""}, kExitFileProblem},
        {{"show", "folder"}, kExitFileProblem},
        {{"show", "none.VFG"}, kExitFileProblem},
        {{"show", tooLong}, kExitFileProblem},
        {{"frobnicate"}, kExitBadRequest},
        {{"write", "--colour", "red"}, kExitBadRequest},
    };
    // For every refused request: the expected exit code, nothing on stdout, a Bulgarian reason on
    // stderr, and every file in the folder unchanged, byte for byte. An empty or blank -o is a bad
    // request, but an empty --from or show name is a file problem.
    for (const auto& c : cases) {
        // The label is cut to 60 characters, so the long name does not flood the failure output.
        const std::string label = c.arguments.join(' ').left(60).toStdString();
        const ToolRun run = runTool(c.arguments, lesson);
        EXPECT_EQ(run.code, c.code) << label << ": " << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << label;
        EXPECT_TRUE(isBulgarianMessage(run.err)) << label << ": " << run.err.toStdString();
        EXPECT_EQ(folderSnapshot(m_dir.path()), before) << label;
    }
}

TEST_F(LessonFolder, FromAFileChangesOnlyWhatIsGivenAndKeepsTheOldOne) {
    const ToolRun run =
        runTool({"write", "--from", kFile, "--time", "3=900", "--offered", "8"}, lesson);
    ASSERT_EQ(run.code, kExitDone) << run.err.toStdString();
    // The file as it was before the write is kept beside it as .bak, and the output names that
    // backup.
    EXPECT_EQ(fileBytes(kFile + QStringLiteral(".bak")), m_old);
    EXPECT_TRUE(run.out.contains(QStringLiteral(".bak"))) << run.out.toStdString();

    // Record by record, only the time of task 3 and the number offered differ.
    const QByteArray now = fileBytes(kFile);
    // Record 2 holds the number of tasks offered. Record 4 holds the task times, with task 3 at
    // index 2, so --time 3=900 sets values[2] to 900. Every other record must decode the same as
    // before.
    for (int k = 1; k <= kRecordCount; ++k) {
        ConfigurationRecord expected = *decodeRecordOfFile(m_old, k);
        if (k == 2)
            expected.count = 8;
        if (k == 4)
            expected.values[2] = 900;
        EXPECT_TRUE(*decodeRecordOfFile(now, k) == expected) << "record " << k;
    }

    // Written again from the same file with nothing changed, the bytes are the same.
    ASSERT_EQ(runTool({"write", "--from", kFile, "-o", "again.VFG"}, lesson).code, kExitDone);
    EXPECT_EQ(fileBytes(path(QStringLiteral("again.VFG"))), now);
}

TEST_F(LessonFolder, ADryRunShowsTheFileAndWritesNothing) {
    const QMap<QString, QByteArray> before = folderSnapshot(m_dir.path());
    const ToolRun run = runTool({"write", "--dry-run", "--offered", "3", "--level", "1=2"}, lesson);
    EXPECT_EQ(run.code, kExitDone) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("нищо не е записано")));
    EXPECT_TRUE(run.out.contains(QRegularExpression(QStringLiteral("Предлагани задачи:\\s+3"))));
    // Task 1 at level 2: its 20 s run ten times as long.
    EXPECT_TRUE(run.out.contains(QStringLiteral("3 мин 20 с"))) << run.out.toStdString();
    EXPECT_EQ(folderSnapshot(m_dir.path()), before);
}

TEST_F(LessonFolder, TheSuccessMessageSaysWhereTheFileIsAndWhoReadsIt) {
    const ToolRun own = runTool({"write", "--preset", "classroom"}, lesson);
    ASSERT_EQ(own.code, kExitDone);
    EXPECT_TRUE(own.out.contains(QDir::toNativeSeparators(path(kFile))));
    EXPECT_TRUE(own.out.contains(QStringLiteral("ще го прочете"))) << own.out.toStdString();

    // A file with another name gets a message that only a file named TSRC1.VFG is read. Since no
    // file had that name before, no .bak is made.
    const ToolRun other = runTool({"write", "-o", "проба.VFG"}, lesson);
    ASSERT_EQ(other.code, kExitDone);
    EXPECT_TRUE(other.out.contains(QStringLiteral("само файл с името TSRC1.VFG")))
        << other.out.toStdString();
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("проба.VFG.bak")))) << "nothing to keep";
}

TEST(SettingsPresets, TheClassroomPresetGivesWorkableTimes) {
    const LessonFacts lesson = testLesson();
    SettingsRequest request = defaultRequest(lesson);
    applyPreset(request, Preset::Classroom, lesson);
    SettingsRequest open = defaultRequest(lesson);
    EXPECT_EQ(request.switches, open.switches) << "the switches of the lesson as built";
    // For each task, the real time is its seconds times its level's multiplier and must lie
    // between 300 and 3000 s. The hint must be exactly a third of it.
    for (int t = 1; t <= lesson.taskCount; ++t) {
        const qint64 multiplier = levelMultiplier(request.levels[t - 1]);
        const qint64 real = request.taskSeconds[t - 1] * multiplier;
        const qint64 hint = request.hintSeconds[t - 1] * multiplier;
        EXPECT_GE(real, 300) << "task " << t;
        EXPECT_LE(real, 3000) << "task " << t;
        EXPECT_EQ(hint * 3, real) << "task " << t;
    }
    EXPECT_EQ(requestProblem(lesson, request), QString());

    // Levels given with the preset decide its times; times given win over it.
    QTemporaryDir dir;
    const QString file = dir.filePath(kFile);
    // Task 1 at level 3 (×1000) gets 3 s and a 1 s hint, which is 3000 and 1000 real. Task 2 at
    // level 1 gets 300 s and 100 s. The 77 s given for task 3 replaces the preset's time.
    ASSERT_EQ(runTool({"write", "-o", file, "--preset", "classroom", "--level", "1=3", "--level",
                       "2=1", "--time", "3=77"},
                      lesson)
                  .code,
              kExitDone);
    const LoadedConfiguration written = loadConfiguration(file, lesson);
    ASSERT_EQ(written.problem, QString());
    EXPECT_EQ(written.request.taskSeconds.mid(0, 3), (QList<qint64>{3, 300, 77}));
    EXPECT_EQ(written.request.hintSeconds.mid(0, 2), (QList<qint64>{1, 100}));
}

TEST(SettingsPresets, LevelMultipliers) {
    // Levels 1, 2 and 3 give 1, 10 and 1000. Zero and negative levels give 1.
    const std::pair<qint64, qint64> cases[] = {{1, 1}, {2, 10}, {3, 1000}, {0, 1}, {-7, 1}};
    for (const auto& [level, multiplier] : cases)
        EXPECT_EQ(levelMultiplier(level), multiplier) << level;
}

TEST(SettingsLockOut, SwitchesThatKeepTheStudentFromTheTasksAreNamed) {
    // switches is counted from 0, while --switch is counted from 1: index 9 is key 10 (the plan),
    // index 15 is key 16 and index 0 is key 1 (the task list). The table expects a lock-out when
    // the plan is closed and tasks open only after every point, or when the task list is open with
    // nothing offered.
    const struct {
        const char* label;
        bool plan, anyPoint, taskList;
        qint64 offered;
        bool locked;
    } cases[] = {
        {"plan closed, tasks only after every point", false, false, false, 5, true},
        {"plan closed, tasks open from the start", false, true, true, 5, false},
        {"plan open, tasks after every point", true, false, true, 5, false},
        {"task list open, nothing offered", true, true, true, 0, true},
        {"task list closed, nothing offered", true, true, false, 0, false},
        {"both faults", false, false, true, 0, true},
    };
    const LessonFacts lesson = testLesson();
    for (const auto& c : cases) {
        SettingsRequest request = defaultRequest(lesson);
        applyPreset(request, Preset::Closed, lesson);
        request.switches[9] = c.plan;
        request.switches[15] = c.anyPoint;
        request.switches[0] = c.taskList;
        request.offered = c.offered;
        EXPECT_EQ(!lockOutWarning(request).isEmpty(), c.locked) << c.label;
    }
}

TEST(SettingsLockOut, StrictRefusesAndThePlainWriteWarns) {
    QTemporaryDir dir;
    const QString file = dir.filePath(kFile);
    // The closed preset with keys 1 and 3 on and 8 offered, but key 16 left as the preset sets it.
    const QStringList closedTest = {"write", "-o",       file,  "--preset",  "closed", "--switch",
                                    "1=1",   "--switch", "3=1", "--offered", "8"};
    // With --strict the lock-out is refused, the message names key 16, and no file is written.
    const ToolRun strict = runTool(closedTest + QStringList{"--strict"}, testLesson());
    EXPECT_EQ(strict.code, kExitBadRequest);
    EXPECT_TRUE(strict.err.contains(QStringLiteral("ключ 16"))) << strict.err.toStdString();
    EXPECT_FALSE(QFile::exists(file));

    // Without --strict the same file is written, and the lock-out comes as a warning on stderr.
    const ToolRun warned = runTool(closedTest, testLesson());
    EXPECT_EQ(warned.code, kExitDone);
    EXPECT_TRUE(warned.err.startsWith(QStringLiteral("Внимание:"))) << warned.err.toStdString();
    EXPECT_TRUE(QFile::exists(file));
    const ToolRun shown = runTool({"show", file}, testLesson());
    EXPECT_EQ(shown.code, kExitDone);
    EXPECT_TRUE(shown.out.contains(QStringLiteral("Внимание: Ученикът няма да може")))
        << "show names the lock-out of a file too";

    // The README's closed test: the plan open, so "Задачи/Речник" opens once it is viewed.
    const ToolRun fixed =
        runTool(closedTest + QStringList{"--switch", "10=1", "--strict"}, testLesson());
    EXPECT_EQ(fixed.code, kExitDone) << fixed.err.toStdString();
    EXPECT_TRUE(fixed.err.isEmpty());
}

// The tool on a real full or read-only disk: a Bulgarian reason, exit 1, the old file as
// it was and no half-made copy beside it.
TEST(SettingsDisk, AFullOrReadOnlyDiskLeavesTheOldFile) {
    const LessonFacts lesson = testLesson();
    // Each pass mounts a fresh small file system, writes a valid file, then fills the disk or
    // makes it read-only. The second write must fail with a Bulgarian reason naming the lack of
    // space or the read-only state, and must leave the folder exactly as it was. If the file
    // system cannot be mounted, the whole test is skipped.
    for (const bool full : {true, false}) {
        SmallFileSystem disk;
        if (!disk.mounted())
            GTEST_SKIP() << disk.problem().toStdString();
        const QString file = disk.filePath(kFile);
        ASSERT_EQ(
            runTool({"write", "-o", file, "--preset", "closed", "--switch", "16=1"}, lesson).code,
            kExitDone);
        ASSERT_TRUE(full ? disk.fill() : disk.makeReadOnly());
        const QMap<QString, QByteArray> before = folderSnapshot(disk.path());

        const ToolRun run = runTool({"write", "-o", file, "--preset", "classroom"}, lesson);
        EXPECT_EQ(run.code, kExitFileProblem) << full;
        EXPECT_TRUE(run.out.isEmpty()) << full;
        EXPECT_TRUE(isBulgarianMessage(run.err)) << run.err.toStdString();
        EXPECT_TRUE(
            run.err.contains(full ? QStringLiteral("място") : QStringLiteral("само за четене")))
            << run.err.toStdString();
        EXPECT_EQ(folderSnapshot(disk.path()), before) << full;
    }
}

} // namespace

namespace {

// Every `write` example of the two READMEs, run as given with --strict added, is accepted:
// none of them leaves the student without a way into the tasks.
TEST(SettingsReadme, ExamplesLeaveTheTasksReachable) {
    int examples = 0;
    for (const char* readme : {"/README.md", "/settings/README.md"}) {
        const QString text =
            QString::fromUtf8(fileBytes(QStringLiteral(VESNO_SOURCE_DIR) + QLatin1String(readme)));
        ASSERT_FALSE(text.startsWith(QLatin1Char('<'))) << readme;
        // Text after "#" is cut off. Only lines that start with the tool's write command are run.
        // Lines with "[" and lines with --from are skipped. Any --dry-run is moved to the end,
        // after --strict, so nothing is written.
        for (QString line : text.split(QLatin1Char('\n'))) {
            line = line.section(QLatin1Char('#'), 0, 0).trimmed();
            if (!line.startsWith(QStringLiteral("vesno-settings write")) ||
                line.contains(QLatin1Char('[')) || line.contains(QStringLiteral("--from")))
                continue;
            QStringList arguments = line.split(QLatin1Char(' '), Qt::SkipEmptyParts).mid(1);
            arguments.removeAll(QStringLiteral("--dry-run"));
            arguments << QStringLiteral("--strict") << QStringLiteral("--dry-run");
            const ToolRun run = runTool(arguments, testLesson());
            EXPECT_EQ(run.code, kExitDone)
                << readme << ": " << line.toStdString() << ": " << run.err.toStdString();
            ++examples;
        }
    }
    // At least six examples must have been run, so the test fails if the READMEs' examples stop
    // being found.
    EXPECT_GE(examples, 6) << "the READMEs' examples were found";
}

} // namespace
