// SPDX-License-Identifier: GPL-3.0-or-later
// The settings tool's side of scrambled lessons: the scramble command that prepares a
// lesson folder, and switch 31, which must say how the lesson stores its texts.
#include "content/configuration_record.h"
#include "content/lesson_data.h"
#include "content/lesson_facts.h"
#include "content/scrambling.h"
#include "platform/text_file.h"
#include "settings/settings_tool.h"
#include "tests/support/settings_tool_run.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Forwards to runTool with the built-in lesson unless a test passes other facts, so most calls
// need only the command line.
ToolRun run(const QStringList& arguments, const LessonFacts& lesson = builtInLesson()) {
    return runTool(arguments, lesson);
}

// A missing or unreadable file comes back as an empty array rather than failing, so a target the
// tool never wrote compares as no bytes, and switchOf can still decode it.
QByteArray bytesOrNothing(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Parent folders are made first, so a file can be dropped anywhere under the temporary folder. The
// ASSERTs only return from this helper: the test is marked failed but carries on.
void writeMakingFolders(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Every file under `folder`, by relative path.
QStringList filesUnder(const QString& folder) {
    // Hidden files are listed too, so a stray temporary file left by the tool would show up. A
    // folder that does not exist yields an empty list, which the refusal cases rely on when the
    // target was never created.
    QStringList files;
    QDirIterator walk(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (walk.hasNext())
        files << QDir(folder).relativeFilePath(walk.next());
    // Sorting makes two listings of the same folder compare equal whatever order the walk visits
    // them in.
    files.sort();
    return files;
}

// Switch k of a written file.
int switchOf(const QString& path, int k) {
    // Switch k sits at index k - 1 of record 1. When nothing was written, the empty bytes fail to
    // decode and -1 comes back; the switch 31 cases expect exactly that for refused writes.
    const auto record = decodeRecordOfFile(bytesOrNothing(path), 1);
    return record ? record->values.at(k - 1) : -1;
}

// Each test gets its own temporary folder with a full copy of the lesson under lesson/; scrambled/
// is only a path until the tool or a test creates it.
class SettingsScramble : public testing::Test {
  public:
    // Copying in the constructor means every test starts from an untouched lesson, even after an
    // earlier test spoiled its own copy.
    SettingsScramble() { copyLesson(); }

    // The built-in lesson's folder, copied so that tests may spoil it.
    void copyLesson() {
        const QString lesson = QStringLiteral(VESNO_LESSON_DIR);
        for (const QString& file : filesUnder(lesson))
            writeMakingFolders(source(file), bytesOrNothing(lesson + QLatin1Char('/') + file));
    }
    // With no argument, source and target return the folder itself, which is what the scramble
    // command takes.
    QString source(const QString& file = {}) const {
        return m_dir.filePath(QStringLiteral("lesson/") + file);
    }
    QString target(const QString& file = {}) const {
        return m_dir.filePath(QStringLiteral("scrambled/") + file);
    }

    // QTemporaryDir removes the folder and everything in it when the fixture is destroyed.
    QTemporaryDir m_dir;
};

TEST_F(SettingsScramble, TaskTextsAreStoredScrambledAndEverythingElseAsItWas) {
    // A condition row with signs that Windows-1251 lacks, as an author may write one.
    const QString withSigns = source("Vesno_Zad/Uslowie_L.2.rows");
    // Appends to task 2's condition file a row with ≤ and ≥, so the run must spell them out
    // instead of refusing the folder.
    writeMakingFolders(withSigns,
                       bytesOrNothing(withSigns) + QStringLiteral("0 ≤ N ≥ 1\n").toUtf8());
    const ToolRun result = run({"scramble", source(), target()});
    ASSERT_EQ(result.code, kExitDone) << result.err.toStdString();
    EXPECT_TRUE(result.out.contains(target())) << result.out.toStdString();

    int tasks = 0;
    for (const QString& file : filesUnder(source())) {
        // Everything but the condition files of the tasks, including the list file
        // Uslowie_L.0.rows, must be copied byte for byte.
        if (!file.startsWith("Vesno_Zad/Uslowie_L.") || file == "Vesno_Zad/Uslowie_L.0.rows") {
            EXPECT_EQ(bytesOrNothing(target(file)), bytesOrNothing(source(file)))
                << file.toStdString();
            continue;
        }
        ++tasks;
        // The scrambled form keeps the stem and swaps the extension: "Vesno_Zad/Uslowie_L.2.rows"
        // chopped by 4 gives "Vesno_Zad/Uslowie_L.2." and then "Vesno_Zad/Uslowie_L.2.hexrows".
        const QString stored = file.chopped(4) + "hexrows";
        EXPECT_FALSE(QFile::exists(target(file))) << file.toStdString();
        // The expected rows are the plain file's rows with the same spelling-out the tool applies.
        QStringList plain = lesson_data::rowsOfFile(bytesOrNothing(source(file)));
        // Signs Windows-1251 lacks are spelled out.
        plain.replaceInStrings("≤", "<=").replaceInStrings("≥", ">=");
        const QByteArray hexFile = bytesOrNothing(target(stored));
        const QStringList rows = lesson_data::rowsOfHexFile(hexFile);
        ASSERT_EQ(rows.size(), plain.size()) << stored.toStdString();
        EXPECT_EQ(rows[0], plain[0]) << "the hint stays plain in row 0";
        // Each stored row is hex text: it is turned into Windows-1251 bytes, descrambled, and read
        // back as text to compare with the plain row.
        const auto descrambled = [&](int i) {
            return text_file::fromWindows1251(
                scrambling::descramble(text_file::toWindows1251(rows[i])));
        };
        // The row counts match and row 1 carries the scrambled hint, so plain row 1 has no place
        // of its own in the stored file. The refusal case with text in row 1 shows that the tool
        // needs that row free.
        EXPECT_EQ(descrambled(1), plain[0]) << "row 1: the hint, scrambled";
        QByteArray storedBytes;
        // The rows from 2 on are collected exactly as stored, to check that program text does not
        // show through the scrambling.
        for (int i = 2; i < plain.size(); ++i) {
            EXPECT_EQ(descrambled(i), plain[i]) << stored.toStdString() << " row " << i;
            storedBytes += text_file::toWindows1251(rows[i]);
        }
        if (plain.join("\n").contains("#include")) {
            EXPECT_FALSE(storedBytes.contains("#include")) << stored.toStdString();
        }
    }
    // At least 15 condition files must have been scrambled, and the tool's report must give that
    // count.
    EXPECT_GE(tasks, 15);
    EXPECT_TRUE(result.out.contains(QString::number(tasks)));
    EXPECT_TRUE(result.out.contains("≤ → <=")) << "the spelling-out is reported";
}

// Each refused folder must leave the target exactly as it was: not created if it was absent, and
// untouched if it already held a file.
TEST_F(SettingsScramble, RefusedFoldersLeaveNothingBehind) {
    const struct {
        const char* name;
        std::function<void(SettingsScramble&)> spoil;
        bool targetExists;
    } cases[] = {
        {"a target that holds files",
         [](SettingsScramble& t) { writeMakingFolders(t.target("keep.txt"), "мое"); }, true},
        {"a source that is no lesson",
         [](SettingsScramble& t) { QFile::remove(t.source("Vesno_Zad/Uslowie_L.0.rows")); }, false},
        {"a source already scrambled",
         [](SettingsScramble& t) {
             // A .hexrows file in the source marks the lesson as already scrambled.
             writeMakingFolders(t.source("Vesno_Zad/Uslowie_L.40.hexrows"), "00\n");
         },
         false},
        {"a character Windows-1251 lacks",
         [](SettingsScramble& t) {
             // ∞ is not among the signs the tool spells out, and Windows-1251 has no code for it,
             // so the folder is refused.
             writeMakingFolders(t.source("Vesno_Zad/Uslowie_L.9.rows"), "подсказка\n\nа ∞ б\n");
         },
         false},
        {"a task with its scrambled hint row taken",
         [](SettingsScramble& t) {
             // Row 1 holds text here, so there is nowhere to put the scrambled hint.
             writeMakingFolders(t.source("Vesno_Zad/Uslowie_L.9.rows"),
                                "подсказка\nзает ред\nусловие\n");
         },
         false},
    };
    for (const auto& c : cases) {
        // Both folders are removed and the lesson is copied again, so each case spoils a fresh
        // copy and earlier cases cannot leak into it.
        QDir(source()).removeRecursively();
        QDir(target()).removeRecursively();
        copyLesson();
        c.spoil(*this);
        const QStringList before = filesUnder(target());
        const ToolRun result = run({"scramble", source(), target()});
        EXPECT_EQ(result.code, kExitFileProblem) << c.name;
        EXPECT_TRUE(result.err.contains("Нищо не е записано")) << c.name;
        EXPECT_EQ(filesUnder(target()), before) << c.name;
        EXPECT_EQ(QFileInfo::exists(target()), c.targetExists) << c.name;
    }
}

// An existing but empty target is accepted; only a target that already holds files is refused.
TEST_F(SettingsScramble, AnEmptyTargetFolderIsTaken) {
    ASSERT_TRUE(QDir().mkpath(target()));
    const ToolRun result = run({"scramble", source(), target()});
    EXPECT_EQ(result.code, kExitDone) << result.err.toStdString();
    EXPECT_TRUE(QFile::exists(target("Vesno_Zad/Uslowie_L.1.hexrows")));
}

TEST(SettingsScrambleCommand, WrongCommandLinesAreRefused) {
    // Too few or too many folders are refused, and so is an option that belongs to write.
    const QList<QStringList> refused = {
        {"scramble"},
        {"scramble", "a"},
        {"scramble", "a", "b", "c"},
        {"scramble", "a", "b", "--bound", "3"},
    };
    for (const QStringList& arguments : refused) {
        const ToolRun result = run(arguments);
        EXPECT_EQ(result.code, kExitBadRequest) << arguments.join(' ').toStdString();
        EXPECT_FALSE(result.err.isEmpty());
    }
    EXPECT_TRUE(run({"--help"}).out.contains("scramble"));
}

// Switch 31 is not a free choice: it is set from whether the lesson stores its texts scrambled,
// and a request that contradicts this is refused.
TEST(SettingsSwitch31, FollowsHowTheLessonStoresItsTexts) {
    QTemporaryDir dir;
    LessonFacts plain = builtInLesson();
    ASSERT_FALSE(plain.textsScrambled);
    // A copy that differs from the built-in facts only in the scrambled flag.
    LessonFacts scrambled = plain;
    scrambled.textsScrambled = true;

    const struct {
        const char* name;
        const LessonFacts* lesson;
        QStringList options;
        int code;
        int switch31;
    } cases[] = {
        {"plain, by default", &plain, {}, kExitDone, 0},
        {"plain, closed", &plain, {"--preset", "closed"}, kExitDone, 0},
        {"plain, turned on", &plain, {"--switch", "31=1"}, kExitBadRequest, -1},
        {"scrambled, by default", &scrambled, {}, kExitDone, 1},
        {"scrambled, closed", &scrambled, {"--preset", "closed"}, kExitDone, 1},
        {"scrambled, turned off", &scrambled, {"--switch", "31=0"}, kExitBadRequest, -1},
    };
    int n = 0;
    for (const auto& c : cases) {
        // Each case writes its own file. A refused write leaves no file, so switchOf returns -1
        // for it.
        const QString path = dir.filePath(QStringLiteral("c%1.VFG").arg(++n));
        const ToolRun result = run(QStringList{"write", "-o", path} + c.options, *c.lesson);
        EXPECT_EQ(result.code, c.code) << c.name << ": " << result.err.toStdString();
        EXPECT_EQ(switchOf(path, 31), c.switch31) << c.name;
        // The refusal message must name switch 31 and give the reason, not just reject the
        // request.
        if (c.code != kExitDone) {
            EXPECT_TRUE(result.err.contains("Ключ 31")) << c.name;
            EXPECT_TRUE(result.err.contains("безсмислени знаци")) << c.name << ": says why";
        }
    }
}

} // namespace
