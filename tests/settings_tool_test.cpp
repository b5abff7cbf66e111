// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/configuration_check.h"
#include "content/configuration_record.h"
#include "content/lesson_data.h"
#include "content/lesson_facts.h"
#include "platform/whole_file.h"
#include "settings/lesson_switches.h"
#include "settings/number_text.h"
#include "settings/settings_tool.h"
#include "tests/support/settings_tool_run.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

// rows.value gives an empty string for a row that is not there, which fails toInt. The failure is
// recorded without stopping the test, and 0 is returned.
int numberAt(const QStringList& rows, int row) {
    bool ok = false;
    const int value = rows.value(row).trimmed().toInt(&ok);
    EXPECT_TRUE(ok) << "row " << row << " is not a number";
    return value;
}

// What a file should hold, worked out from the lesson's own tables.
struct Expected {
    // Switch k is at index k - 1. Zero-initialised, so switches outside the open preset start off.
    std::array<int, kSwitchCount> switches{};
    int bound = 0;
    int offered = 0;
    // levels, times and hints hold one entry per task, from task 1; factors hold one entry per
    // plan point.
    QList<int> levels, times, hints, factors;
    int version = 0;
    int date = 0;

    // Builds what a write with no options must produce for the lesson, taking each value from the
    // same tables the lesson reads.
    static Expected lessonDefaults(const LessonFacts& lesson) {
        Expected e;
        const int tasks = lesson_data::rows("Vesno_Zad", "Uslowie_L", 0).size() - 1;
        // The open preset: every switch the lesson uses but 31.
        for (int k : {1,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                      15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26})
            e.switches[k - 1] = 1;
        e.bound = tasks;
        e.offered = numberAt(lesson_data::rows("Vesno_Zad", "Uslowie_L", 0), 0);
        for (int t = 1; t <= tasks; ++t) {
            // Task t is on row t of the Wremena columns: column 4 gives the level, 1 the time and
            // 0 the hint.
            e.levels << numberAt(lesson_data::rows("Vesno_Glos", "Wremena", 4), t);
            e.times << numberAt(lesson_data::rows("Vesno_Glos", "Wremena", 1), t);
            e.hints << numberAt(lesson_data::rows("Vesno_Glos", "Wremena", 0), t);
        }
        // Every plan point defaults to factor 5.
        e.factors = QList<int>(lesson.pointTextLengths.size(), 5);
        const QStringList identity = lesson_data::rows("Vesno", "List_Ve", 3);
        e.version = numberAt(identity, 3);
        // Row 10 holds the date with slashes. Removing them turns "2009/10/28" into the number
        // 20091028.
        e.date = identity.value(10).remove(QLatin1Char('/')).toInt();
        return e;
    }
};

// EXPECT rather than ASSERT: a file that cannot be opened is recorded as a failure and reads as
// empty, so the comparisons that follow still run.
QByteArray readAll(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Compares every field of a written file with what was asked for.
void expectFileHolds(const QByteArray& bytes, const LessonFacts& lesson, const Expected& e,
                     const std::string& label) {
    // The size is checked before decoding, because each record is taken at a fixed offset. The
    // ASSERT returns from this helper on failure.
    ASSERT_EQ(bytes.size(), kFileSize) << label;
    std::array<ConfigurationRecord, kRecordCount> r{};
    for (int k = 1; k <= kRecordCount; ++k)
        r[k - 1] = *decodeRecordOfFile(bytes, k);

    // Record 1 holds the switches in its values and the bound in its count.
    for (int k = 1; k <= kSwitchCount; ++k)
        EXPECT_EQ(r[0].values[k - 1], e.switches[k - 1]) << label << ": switch " << k;
    EXPECT_EQ(r[0].count, e.bound) << label;
    EXPECT_EQ(r[1].count, e.offered) << label;
    // The loop runs over every value slot, not just the lesson's tasks. QList::value gives 0 past
    // the end, so slots beyond the last task or point must be zero.
    for (int t = 1; t <= kRecordValueCount; ++t) {
        EXPECT_EQ(r[1].values[t - 1], e.levels.value(t - 1)) << label << ": level " << t;
        EXPECT_EQ(r[2].values[t - 1], e.hints.value(t - 1)) << label << ": hint " << t;
        EXPECT_EQ(r[3].values[t - 1], e.times.value(t - 1)) << label << ": time " << t;
        EXPECT_EQ(r[4].values[t - 1], e.factors.value(t - 1)) << label << ": factor " << t;
    }
    EXPECT_EQ(r[2].count, e.version) << label;
    EXPECT_EQ(r[3].count, e.date) << label;
    EXPECT_EQ(decodeName(r[3]), lesson_data::rows("Vesno_Gra", "Spi_GR", 2).value(0)) << label;
    // The sixth record must equal a default-constructed record in every field.
    EXPECT_TRUE(r[5] == ConfigurationRecord{}) << label << ": record 6 is unused";
    // Record 4 is the only one with a name; record 6 is already covered by the whole-record
    // comparison above.
    for (int k : {1, 2, 3, 5})
        EXPECT_EQ(r[k - 1].nameLength, 0) << label << ": record " << k << " has no name";
    EXPECT_EQ(r[4].count, 0) << label;
    // Last, the player's own check must accept the bytes, so a file that matches field by field
    // but that the player would refuse still fails.
    EXPECT_EQ(checkConfiguration(bytes, lesson.code, lesson.pointTextLengths),
              ConfigurationVerdict::Valid)
        << label;
}

// One write request: its extra arguments, how they change the lesson defaults, and whether the
// tool must warn about a lock-out.
struct RequestCase {
    QStringList arguments;
    std::function<void(Expected&)> asked;
    bool locksOut = false; // written, with a warning that the student cannot reach the tasks
};

// Each entry is written to its own file and compared with lessonDefaults after its asked change is
// applied.
const RequestCase kRequests[] = {
    {{}, [](Expected&) {}},
    {{"--preset", "open"}, [](Expected&) {}},
    {{"--preset", "closed"}, [](Expected& e) { e.switches.fill(0); }, true},
    {{"--preset", "closed", "--switch", "4=1", "--switch", "10=1"},
     [](Expected& e) {
         e.switches.fill(0);
         // Switches 4 and 10 are at indices 3 and 9. Everything else stays off under the closed
         // preset.
         e.switches[3] = e.switches[9] = 1;
     }},
    {{"--switch", "14=1", "--switch", "40=1", "--switch", "1=0"},
     [](Expected& e) {
         // Switches 14 and 40 are outside the open preset but may still be turned on by number,
         // and switch 1 may be turned off.
         e.switches[13] = e.switches[39] = 1;
         e.switches[0] = 0;
     }},
    {{"--switch", "5=0", "--switch", "6=1", "--switch", "7=0"},
     [](Expected& e) {
         e.switches[4] = 0;
         // Switch 6 is already on in the defaults, so only switches 5 and 7 change.
         e.switches[6] = 0;
     }},
    {{"--bound", "5", "--offered", "3"},
     [](Expected& e) {
         e.bound = 5;
         e.offered = 3;
     }},
    {{"--bound", "0", "--offered", "0"},
     [](Expected& e) {
         // A bound and offer of 0 are written, but with the lock-out warning.
         e.bound = 0;
         e.offered = 0;
     },
     true},
    {{"--bound", "40", "--offered", "22"},
     [](Expected& e) {
         // A bound of 40 is allowed, above the lesson's 22 tasks; offering 23 is refused even with
         // this bound (see the refused list).
         e.bound = 40;
         e.offered = 22;
     }},
    {{"--level", "1=3", "--level", "22=2", "--level", "2=1"},
     [](Expected& e) {
         e.levels[0] = 3;
         // Task 22 is the lesson's last task, at index 21.
         e.levels[21] = 2;
         e.levels[1] = 1;
     }},
    {{"--time", "2=0", "--time", "3=32767"},
     [](Expected& e) {
         e.times[1] = 0;
         // 32767 is the largest time accepted; 32768 is in the refused list.
         e.times[2] = 32767;
     }},
    {{"--hint", "22=600", "--hint", "1=0"},
     [](Expected& e) {
         e.hints[21] = 600;
         e.hints[0] = 0;
     }},
    {{"--factor", "1=50", "--factor", "3=0"},
     [](Expected& e) {
         e.factors[0] = 50;
         e.factors[2] = 0;
     }},
    // 565 characters × 5799 / 100 + 2 = 32766.35 s, the longest countdown below the limit
    {{"--factor", "1=5799"}, [](Expected& e) { e.factors[0] = 5799; }},
    {{"--version", "105"}, [](Expected& e) { e.version = 105; }},
    {{"--version", "0"}, [](Expected& e) { e.version = 0; }},
    {{"--date", "2024/02/29"}, [](Expected& e) { e.date = 20240229; }},
};

} // namespace

// Checks the facts builtInLesson derives: the lesson code, the task count, and for each plan point
// its text length and its title. Row 0 of the plan is not a point, so point p is row p.
TEST(SettingsLesson, BuiltInFactsComeFromTheLessonTables) {
    const LessonFacts lesson = builtInLesson();
    EXPECT_EQ(lesson.code, lesson_data::rows("Vesno_Gra", "Spi_GR", 2).value(0));
    EXPECT_EQ(lesson.taskCount, lesson_data::rows("Vesno_Zad", "Uslowie_L", 0).size() - 1);
    const QStringList plan = lesson_data::rows("Vesno_Dis", "Plan_Vesno", 0);
    ASSERT_EQ(lesson.pointTextLengths.size(), plan.size() - 1);
    for (int p = 1; p < plan.size(); ++p) {
        EXPECT_EQ(lesson.pointTextLengths[p - 1],
                  lesson_data::text("Vesno_Dis", "Podtochki", p).size())
            << "point " << p;
        EXPECT_TRUE(plan[p].contains(lesson.pointTitles.value(p - 1))) << "point " << p;
    }
}

TEST(SettingsSwitches, OpenPresetTurnsOnTheUsedSwitchesButScrambledTexts) {
    for (int k = 1; k <= kSwitchCount; ++k) {
        // 1 + 11 + 12 + 1 = 25 used switches. The open preset turns on all but the scrambled-texts
        // switch, 24 in all, matching the list in lessonDefaults. Unused switches all share one
        // fixed description.
        const bool used = (k == 1) || (k >= 3 && k <= 13) || (k >= 15 && k <= 26) || k == 31;
        EXPECT_EQ(switchIsUsed(k), used) << "switch " << k;
        EXPECT_EQ(switchOnWhenOpen(k), used && switchAt(k) != Switch::ScrambledTexts)
            << "switch " << k;
        EXPECT_EQ(switchDescription(k) == QStringLiteral("не се използва"), !used)
            << "switch " << k;
    }
}

TEST(SettingsNumbers, TextsAsTheTeacherReadsThem) {
    // secondsText takes hundredths and prints seconds with a decimal comma, dropping trailing
    // zeros: 28450 becomes "284,5" and 200 becomes "2".
    const std::pair<qint64, QString> seconds[] = {
        {28450, "284,5"}, {3025, "30,25"}, {200, "2"}, {0, "0"}, {-50, "-0,5"}, {3276700, "32767"},
    };
    for (const auto& [hundredths, text] : seconds)
        EXPECT_EQ(secondsText(hundredths), text) << hundredths;
    // versionText prints hundredths with a dot and exactly two decimals: 105 becomes "1.05" and
    // 1200 becomes "12.00".
    const std::pair<qint64, QString> versions[] = {
        {96, "0.96"}, {105, "1.05"}, {0, "0.00"}, {1200, "12.00"}, {-5, "-0.05"}};
    for (const auto& [version, text] : versions)
        EXPECT_EQ(versionText(version), text) << version;
    // dateText shows a real calendar date with slashes. An impossible one, such as 29 February
    // 2023 or month 13, is printed as the bare number.
    const std::pair<qint64, QString> dates[] = {{20091028, "2009/10/28"},
                                                {20240229, "2024/02/29"},
                                                {20230229, "20230229"},
                                                {20091332, "20091332"},
                                                {-5, "-5"},
                                                {0, "0"}};
    for (const auto& [date, text] : dates)
        EXPECT_EQ(dateText(date), text) << date;
}

TEST(SettingsWrite, TheFileHoldsExactlyWhatWasAsked) {
    const LessonFacts lesson = testLesson();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    int n = 0;
    for (const RequestCase& request : kRequests) {
        const QString path = dir.filePath(QStringLiteral("case%1.VFG").arg(++n));
        const std::string label = request.arguments.join(' ').toStdString();
        const ToolRun run =
            runTool(QStringList{"write", "--output", path} + request.arguments, lesson);
        ASSERT_EQ(run.code, kExitDone) << label << ": " << run.err.toStdString();
        // Only lock-out cases may write to stderr, and then only the warning. Every other accepted
        // request must be silent there.
        EXPECT_EQ(run.err.startsWith(QStringLiteral("Внимание: ")), request.locksOut)
            << label << ": " << run.err.toStdString();
        if (!request.locksOut) {
            EXPECT_TRUE(run.err.isEmpty()) << label;
        }
        EXPECT_TRUE(run.out.contains(path)) << label;

        Expected expected = Expected::lessonDefaults(lesson);
        request.asked(expected);
        expectFileHolds(readAll(path), lesson, expected, label);
    }
}

// Writes a file with one changed value of each kind, then checks that show prints each value in
// the teacher's form.
TEST(SettingsShow, PrintsTheValuesOfTheFile) {
    // A lesson stored scrambled, so that switch 31 may be on.
    LessonFacts lesson = testLesson();
    // Switch 31 may only be on for a lesson stored scrambled, so the flag is set before "31=1" is
    // asked for.
    lesson.textsScrambled = true;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("shown.VFG"));
    const QStringList asked = {"write",    "-o",        path,       "--preset", "closed",
                               "--switch", "7=1",       "--switch", "31=1",     "--bound",
                               "12",       "--offered", "9",        "--level",  "2=3",
                               "--time",   "2=777",     "--hint",   "2=44",     "--factor",
                               "1=50",     "--version", "105",      "--date",   "2021/03/04"};
    ASSERT_EQ(runTool(asked, lesson).code, kExitDone);

    const ToolRun run = runTool({"show", path}, lesson);
    ASSERT_EQ(run.code, kExitDone) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty());
    const QString& out = run.out;
    auto hasLine = [&out](const QString& pattern) {
        return QRegularExpression(pattern, QRegularExpression::MultilineOption)
            .match(out)
            .hasMatch();
    };
    EXPECT_TRUE(out.contains(lesson.code));
    // The version is stored as 105 and shown as 1.05.
    EXPECT_TRUE(hasLine(QStringLiteral("^\\s*Версия:\\s+1\\.05$")));
    EXPECT_TRUE(hasLine(QStringLiteral("^\\s*Дата на изданието:\\s+2021/03/04$")));
    EXPECT_TRUE(hasLine(QStringLiteral("^\\s*Граница на списъка със задачи:\\s+12$")));
    EXPECT_TRUE(hasLine(QStringLiteral("^\\s*Предлагани задачи:\\s+9$")));

    for (int k = 1; k <= kSwitchCount; ++k) {
        // The closed preset clears every switch, so only the two turned on by name show 1.
        const int on = (k == 7 || k == 31) ? 1 : 0;
        EXPECT_TRUE(hasLine(QStringLiteral("^\\s+%1\\s+%2\\s+%3$")
                                .arg(k)
                                .arg(on)
                                .arg(QRegularExpression::escape(switchDescription(k)))))
            << "switch " << k;
    }

    const Expected lessonValues = Expected::lessonDefaults(lesson);
    const QStringList labels = lesson_data::rows("Vesno_Zad", "Uslowie_L", 0);
    const QStringList kinds = lesson_data::rows("Vesno_Glos", "Wremena", 6);
    for (int t = 1; t <= lesson.taskCount; ++t) {
        const int level = t == 2 ? 3 : lessonValues.levels[t - 1];
        const int time = t == 2 ? 777 : lessonValues.times[t - 1];
        const int hint = t == 2 ? 44 : lessonValues.hints[t - 1];
        // Level sets the unit of the time and hint columns: ×1000 at level 3, ×10 at level 2, ×1
        // otherwise. A time of 90 at level 2 runs 900 s, shown as 15 min 00 s.
        const int multiplier = level == 3 ? 1000 : level == 2 ? 10 : 1;
        // Seconds are padded to two digits, so 905 s becomes "15 мин 05 с".
        auto minutes = [](qint64 seconds) {
            return QStringLiteral("%1 мин %2 с")
                .arg(seconds / 60)
                .arg(seconds % 60, 2, 10, QLatin1Char('0'));
        };
        // With bound 12 and 9 offered, tasks 1 to 9, 10 to 12 and 13 on each get a different
        // marker in the offered column.
        const QString offered = t > 12 ? "извън" : t <= 9 ? "да" : "не";
        EXPECT_TRUE(
            hasLine(QStringLiteral("^\\s+%1\\s+%2\\s+%3\\s+%4\\s+%5\\s+%6\\s+%7\\s+%8\\s+%9$")
                        .arg(t)
                        .arg(QRegularExpression::escape(labels[t].trimmed()))
                        .arg(offered)
                        .arg(level)
                        .arg(time)
                        .arg(hint)
                        .arg(minutes(qint64{time} * multiplier))
                        .arg(minutes(qint64{hint} * multiplier))
                        .arg(QRegularExpression::escape(kinds[t].trimmed()))))
            << "task " << t;
    }
    // Task 2 at level 3 with 777 s runs 777 000 s: 12950 minutes.
    EXPECT_TRUE(out.contains(QStringLiteral("12950 мин 00 с"))) << out.toStdString();

    // 284.5, 35.25 and 40.25 s: the lesson counts whole seconds.
    const int counted[] = {284, 35, 40};
    // The test lesson has three plan points. Point 1 uses factor 50 and the rest keep 5.
    ASSERT_EQ(lesson.pointTextLengths.size(), 3);
    for (int p = 1; p <= lesson.pointTextLengths.size(); ++p) {
        const int factor = p == 1 ? 50 : 5;
        const int length = lesson.pointTextLengths[p - 1];
        // A point's time is length × factor / 100 + 2 seconds: 565 × 50 / 100 + 2 = 284.5, shown
        // as 284 because the lesson counts whole seconds.
        const QString seconds = QString::number(counted[p - 1]);
        // The pattern ends in whitespace, not end of line, because more columns follow the
        // seconds.
        EXPECT_TRUE(hasLine(QStringLiteral("^\\s+%1\\s+%2\\s+%3\\s+%4\\s")
                                .arg(p)
                                .arg(factor)
                                .arg(length)
                                .arg(seconds)))
            << "point " << p << " expected " << seconds.toStdString();
    }
}

TEST(SettingsShow, RefusesFilesThePlayerWouldRefuse) {
    const LessonFacts lesson = testLesson();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString good = dir.filePath(QStringLiteral("good.VFG"));
    ASSERT_EQ(runTool({"write", "-o", good}, lesson).code, kExitDone);
    const QByteArray bytes = readAll(good);

    // Decodes one record of the good file, lets the case change it, and encodes it back into its
    // own slot at offset (record - 1) × kRecordSize, leaving the other bytes as they were.
    auto patched = [&bytes](int record, auto change) {
        ConfigurationRecord r = *decodeRecordOfFile(bytes, record);
        change(r);
        QByteArray copy = bytes;
        copy.replace((record - 1) * kRecordSize, kRecordSize, encodeRecord(r));
        return copy;
    };
    // Each case is a file the player's check would refuse: a wrong size, a lesson code in the
    // wrong case, an impossible name length, a negative bound, or a viewing time over the limit.
    const std::pair<std::string, QByteArray> refused[] = {
        {"599 bytes", bytes.left(kFileSize - 1)},
        {"601 bytes", bytes + '\0'},
        {"empty", QByteArray()},
        {"lesson code in small letters",
         patched(4, [&](ConfigurationRecord& r) { setName(r, lesson.code.toLower()); })},
        {"name length 16", patched(4, [](ConfigurationRecord& r) { r.nameLength = 16; })},
        {"negative bound", patched(1, [](ConfigurationRecord& r) { r.count = -1; })},
        {"viewing time too long", patched(5, [](ConfigurationRecord& r) { r.values[0] = 32767; })},
    };
    // The same path is rewritten for each case. show must print nothing to stdout and must name
    // the file in its error.
    for (const auto& [label, content] : refused) {
        const QString path = dir.filePath(QStringLiteral("refused.VFG"));
        writeAll(path, content);
        const ToolRun run = runTool({"show", path}, lesson);
        EXPECT_EQ(run.code, kExitFileProblem) << label;
        EXPECT_TRUE(run.out.isEmpty()) << label;
        EXPECT_TRUE(run.err.contains(path)) << label << ": " << run.err.toStdString();
    }

    // A missing file counts as a file problem, not a bad request.
    const ToolRun missing = runTool({"show", dir.filePath(QStringLiteral("none.VFG"))}, lesson);
    EXPECT_EQ(missing.code, kExitFileProblem);
    EXPECT_FALSE(missing.err.isEmpty());
}

TEST(SettingsWrite, RefusedRequestsWriteNothing) {
    const LessonFacts lesson = testLesson();
    // Refused requests include repeated options even with equal values, anything past the 16-bit
    // limits, impossible dates, and with --strict the lock-out settings that a plain write only
    // warns about.
    const QList<QStringList> refused = {
        {"write", "--switch", "0=1"},
        {"write", "--switch", "41=0"},
        {"write", "--switch", "3=2"},
        {"write", "--switch", "3=-1"},
        {"write", "--switch", "3="},
        {"write", "--switch", "=1"},
        {"write", "--switch", "x=1"},
        {"write", "--switch", "3"},
        {"write", "--bound", "-1"},
        {"write", "--bound", "41"},
        {"write", "--bound", "abc"},
        {"write", "--bound", "1.5"},
        {"write", "--bound"},
        {"write", "--offered", "23"},
        {"write", "--bound", "5", "--offered", "6"},
        // past the lesson's 22 tasks even with a higher bound: the list would show empty rows
        {"write", "--bound", "40", "--offered", "23"},
        {"write", "--offered", "-1"},
        {"write", "--level", "0=1"},
        {"write", "--level", "23=1"},
        {"write", "--level", "1=4"},
        {"write", "--level", "1=0"},
        {"write", "--level", "1=13"},
        {"write", "--level", "1=-7"},
        {"write", "--time", "1=32768"},
        {"write", "--time", "1=-1"},
        {"write", "--hint", "1=40000"},
        {"write", "--hint", "22=-5"},
        {"write", "--factor", "0=5"},
        {"write", "--factor", "4=5"},
        {"write", "--factor", "1=-1"},
        // 565 characters × 5800 / 100 + 2 = 32772 s: past the 16-bit countdown
        {"write", "--factor", "1=5800"},
        {"write", "--factor", "3=99999"},
        {"write", "--version", "abc"},
        {"write", "--version", "-1"},
        {"write", "--version", "0.96"},
        {"write", "--version", "99999999999"},
        {"write", "--date", "2009/13/01"},
        {"write", "--date", "2009-10-28"},
        {"write", "--date", "2009/02/30"},
        {"write", "--date", "09/10/28"},
        {"write", "--date", "2009/1/28"},
        {"write", "--preset", "half"},
        {"write", "--preset", "open", "--preset", "closed"},
        {"write", "--bound", "5", "--bound", "6"},
        {"write", "--switch", "5=1", "--switch", "5=0"},
        {"write", "--switch", "5=1", "--switch", "5=1"},
        {"write", "--level", "3=2", "--level", "3=1"},
        {"write", "--time", "3=600", "--time", "3=900"},
        {"write", "--hint", "3=60", "--hint", "3=90"},
        {"write", "--factor", "1=5", "--factor", "1=6"},
        {"write", "--switch", "99999999999999999999=1"},
        {"write", "--switch", "5=99999999999999999999"},
        {"write", "--offered", "99999999999999999999"},
        {"write", "--time", "1=4294967297"},
        {"write", "--preset", "Classroom"},
        {"write", "--dry-run", "--dry-run"},
        {"write", "--strict", "--preset", "closed"},
        {"write", "--strict", "--offered", "0"},
        {"write", "--strict", "--preset", "closed", "--switch", "1=1", "--switch", "3=1"},
        {"write", "--dry-run=1"},
        {"show", "--level", "1=1"},
        {"write", "--foo"},
        {"write", "extra"},
        {"write", "--help=1"},
        {"read"},
        {"show"},
        {"show", "a.VFG", "b.VFG"},
        {},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString existing = dir.filePath(QStringLiteral("existing.VFG"));
    // The existing file is written with the closed preset before the loop, so it also checks that
    // a refused request does not overwrite a file that is already there.
    ASSERT_EQ(runTool({"write", "-o", existing, "--preset", "closed"}, lesson).code, kExitDone);
    const QByteArray before = readAll(existing);

    for (const QStringList& arguments : refused) {
        const std::string label = arguments.join(' ').toStdString();
        const QString fresh = dir.filePath(QStringLiteral("fresh.VFG"));
        // Each request is tried both on a new path and on the existing file; the -o option is
        // appended after its arguments.
        for (const QString& target : {fresh, existing}) {
            const ToolRun run = runTool(arguments + QStringList{"-o", target}, lesson);
            EXPECT_EQ(run.code, kExitBadRequest) << label;
            EXPECT_TRUE(isBulgarianMessage(run.err)) << label << ": " << run.err.toStdString();
            EXPECT_TRUE(run.out.isEmpty()) << label;
        }
        EXPECT_FALSE(QFile::exists(fresh)) << label;
        EXPECT_EQ(readAll(existing), before) << label;
    }
    // At the end the folder must hold only the existing file: no leftover temporary or partial
    // files.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("existing.VFG")});
}

TEST(SettingsWrite, AFolderThatIsNotThereLeavesNoFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("missing/folder/TSRC1.VFG"));
    // Saving straight into a missing folder fails, so the tool must not create the folders itself;
    // the folder must stay empty afterwards.
    EXPECT_FALSE(saveWholeFile(path, QByteArray(kFileSize, 'x')).isEmpty());
    const ToolRun run = runTool({"write", "-o", path}, testLesson());
    EXPECT_EQ(run.code, kExitFileProblem);
    EXPECT_TRUE(run.err.contains(path));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// A lesson code too long for the record's name is a file problem, and no file is written.
TEST(SettingsWrite, ALessonCodeTheFileCannotHoldIsReported) {
    LessonFacts lesson = testLesson();
    lesson.code = QStringLiteral("ДЪЛЪГ-КОД-НА-УРОК");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("long.VFG"));
    const ToolRun run = runTool({"write", "-o", path}, lesson);
    EXPECT_EQ(run.code, kExitFileProblem);
    EXPECT_FALSE(QFile::exists(path));
}

TEST(SettingsHelp, NamesEveryCommandAndOption) {
    const ToolRun run = runTool({"--help"}, testLesson());
    ASSERT_EQ(run.code, kExitDone);
    // The help must name every command and option, the classroom preset and the ×1000 time unit.
    for (const char* word :
         {"write", "show", "--preset", "--switch", "--bound", "--offered", "--level", "--time",
          "--hint", "--factor", "--version", "--date", "--output", "--from", "--dry-run",
          "--strict", "classroom", "×1000", "Употреба"})
        EXPECT_TRUE(run.out.contains(QString::fromUtf8(word))) << word;
    // The table of the switches, each with what it opens, information items by caption.
    for (int k = 1; k <= kSwitchCount; ++k) {
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\s*%1\\s+%2$")
                                           .arg(k)
                                           .arg(QRegularExpression::escape(switchDescription(k))),
                                       QRegularExpression::MultilineOption)
                        .match(run.out)
                        .hasMatch())
            << "switch " << k;
    }
    // Information items are named by their captions; the generic term for them must not appear in
    // the help.
    for (const char* caption : {"„Цел на урока“", "„Ход на урока“", "„Необходими пособия“"})
        EXPECT_TRUE(run.out.contains(QString::fromUtf8(caption))) << caption;
    EXPECT_FALSE(run.out.contains(QStringLiteral("информационни елементи")));
    // No example in the help leaves the student locked out of the tasks.
    for (const QString& line : run.out.split(QLatin1Char('\n'))) {
        const qsizetype at = line.indexOf(QStringLiteral("vesno-settings write"));
        // Lines containing '[' are usage templates with placeholders, not runnable examples.
        if (at < 0 || line.contains(QLatin1Char('[')))
            continue;
        // The words after the program name become the arguments; examples with --from are skipped
        // because they need a file to read.
        QStringList arguments = line.mid(at).split(QLatin1Char(' '), Qt::SkipEmptyParts).mid(1);
        if (arguments.contains(QStringLiteral("--from")))
            continue;
        // --strict turns a lock-out into a refusal, and --dry-run keeps the example from writing
        // anything.
        arguments << QStringLiteral("--strict") << QStringLiteral("--dry-run");
        const ToolRun example = runTool(arguments, testLesson());
        EXPECT_EQ(example.code, kExitDone)
            << line.toStdString() << ": " << example.err.toStdString();
    }
    EXPECT_TRUE(run.out.contains(builtInLesson().code + QStringLiteral(".VFG")));
}

#ifdef VESNO_SETTINGS_BINARY
// Runs the real program in an empty working folder. Without -o, write saves under the lesson code
// plus .VFG in that folder.
TEST(SettingsProgram, WritesShowsAndRefusesFromTheCommandLine) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto run = [&dir](const QStringList& arguments) {
        QProcess process;
        process.setWorkingDirectory(dir.path());
        process.start(QStringLiteral(VESNO_SETTINGS_BINARY), arguments);
        EXPECT_TRUE(process.waitForFinished(-1));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        return std::make_tuple(process.exitCode(),
                               QString::fromUtf8(process.readAllStandardOutput()),
                               QString::fromUtf8(process.readAllStandardError()));
    };
    const LessonFacts lesson = builtInLesson();
    const QString name = lesson_data::rows("Vesno_Gra", "Spi_GR", 2).value(0) + ".VFG";
    const QString path = QDir(dir.path()).filePath(name);

    const auto [writeCode, writeOut, writeErr] = run({"write", "--offered", "7"});
    ASSERT_EQ(writeCode, kExitDone) << writeErr.toStdString();
    const QByteArray written = readAll(path);
    EXPECT_EQ(checkConfiguration(written, lesson.code, lesson.pointTextLengths),
              ConfigurationVerdict::Valid);
    EXPECT_EQ(decodeRecordOfFile(written, 2)->count, 7);

    const auto [showCode, showOut, showErr] = run({"show", name});
    EXPECT_EQ(showCode, kExitDone) << showErr.toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\s*Предлагани задачи:\\s+7$"),
                                   QRegularExpression::MultilineOption)
                    .match(showOut)
                    .hasMatch())
        << showOut.toStdString();

    // A refused write must leave the earlier file unchanged, and its message must quote the value
    // it refused.
    const auto [badCode, badOut, badErr] = run({"write", "--bound", "41"});
    EXPECT_EQ(badCode, kExitBadRequest);
    EXPECT_TRUE(badErr.contains(QStringLiteral("41"))) << badErr.toStdString();
    EXPECT_EQ(readAll(path), written);

    const auto [helpCode, helpOut, helpErr] = run({"--help"});
    EXPECT_EQ(helpCode, kExitDone);
    EXPECT_TRUE(helpOut.contains(QStringLiteral("Употреба")));
}

// With every display variable removed, running with no arguments cannot open the window: the
// program must exit with a bad-request code and a Bulgarian message, and write nothing.
TEST(SettingsProgram, WithoutAScreenTheWindowIsExplainedInBulgarian) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcess process;
    process.setWorkingDirectory(dir.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VESNO_SETTINGS_BINARY), {});
    ASSERT_TRUE(process.waitForFinished(-1));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), kExitBadRequest);
    const QString err = QString::fromUtf8(process.readAllStandardError());
    EXPECT_TRUE(isBulgarianMessage(err)) << err.toStdString();
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}
#endif
