// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson's tasks carry a hint, a condition and the authors' C++ solution.
// These tests check the layout of every task list and build every solution with the
// system's C++ compiler, warnings as errors and the undefined-behaviour checker on, then
// run each on the task's cases from the lesson (Vesno_Zad/Cases.N.txt): the examples of its
// condition, bad input and input at its limits.

#include "content/lesson_data.h"
#include "content/task_cases.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr int kTaskCount = 22;
constexpr int kLongestConditionLine = 95;

QStringList taskRows(int task) { return lesson_data::rows("Vesno_Zad", "Uslowie_L", task); }

// First solution row of a task, one past its last condition row.
int solutionStart(int task) {
    return lesson_data::rows("Vesno_Zad", "Redowe_L", 2).value(task).trimmed().toInt();
}

int conditionStart(int task) {
    return lesson_data::rows("Vesno_Zad", "Redowe_L", 1).value(task).trimmed().toInt();
}

QStringList conditionLines(int task) {
    const int from = conditionStart(task);
    return taskRows(task).mid(from, solutionStart(task) - from);
}

QStringList solutionLines(int task) { return taskRows(task).mid(solutionStart(task)); }

QString compilerPath() {
    for (const char* name : {"c++", "g++"}) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!path.isEmpty())
            return path;
    }
    return {};
}

struct Build {
    bool ok = false;
    QString binary;
    QString log;
};

const QStringList& compilerFlags() {
    // Signed overflow and out-of-range indexing stop the program instead of passing unseen.
    static const QStringList flags{"-std=c++17",
                                   "-Wall",
                                   "-Wextra",
                                   "-Werror",
                                   "-fsanitize=undefined",
                                   "-fno-sanitize-recover=all"};
    return flags;
}

QByteArray solutionSource(int task) {
    return (solutionLines(task).join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

// Builds a program once. CTest runs every case in a process of its own, so a binary that
// built cleanly is kept in a shared folder under a name made of the source, the flags and
// the compiler; the next process reuses it instead of compiling the same text.
const Build& buildProgram(const QByteArray& source) {
    static std::map<QByteArray, Build> builds;
    const auto found = builds.find(source);
    if (found != builds.end())
        return found->second;

    Build& build = builds[source];
    QCryptographicHash key(QCryptographicHash::Sha256);
    key.addData(source);
    key.addData((compilerFlags().join(QLatin1Char(' ')) + compilerPath()).toUtf8());
    const QDir cache(QDir::temp().filePath(QStringLiteral("vesno-lesson-solutions")));
    if (!cache.mkpath(QStringLiteral("."))) {
        build.log = QStringLiteral("cannot create ") + cache.path();
        return build;
    }
    build.binary = cache.filePath(QString::fromLatin1(key.result().toHex().left(32)));
    if (QFileInfo(build.binary).isExecutable()) {
        build.ok = true;
        return build;
    }

    QTemporaryDir dir;
    if (!dir.isValid()) {
        build.log = QStringLiteral("cannot create a temporary folder");
        return build;
    }
    const QString sourcePath = dir.filePath(QStringLiteral("program.cpp"));
    const QString binary = dir.filePath(QStringLiteral("program"));
    QFile file(sourcePath);
    if (!file.open(QIODevice::WriteOnly) || file.write(source) != source.size()) {
        build.log = QStringLiteral("cannot write ") + sourcePath;
        return build;
    }
    file.close();

    QProcess compiler;
    compiler.setProcessChannelMode(QProcess::MergedChannels);
    compiler.start(compilerPath(), compilerFlags() + QStringList{"-o", binary, sourcePath});
    if (!compiler.waitForFinished(180000)) {
        build.log = QStringLiteral("the compiler did not finish: ") + compiler.errorString();
        return build;
    }
    build.log = QString::fromUtf8(compiler.readAll());
    if (compiler.exitStatus() != QProcess::NormalExit || compiler.exitCode() != 0 ||
        !QFileInfo(binary).isExecutable())
        return build;
    // A rename is whole or nothing; when a parallel process got there first, its binary
    // is the same program and serves as well.
    build.ok = QFile::rename(binary, build.binary) || QFileInfo(build.binary).isExecutable();
    return build;
}

const Build& buildSolution(int task) { return buildProgram(solutionSource(task)); }

struct Outcome {
    bool finished = false;
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;
};

Outcome runProgram(const Build& build, const std::string& input) {
    QProcess program;
    program.start(build.binary, {});
    Outcome run;
    if (!program.waitForStarted(10000))
        return run;
    program.write(input.data(), static_cast<qint64>(input.size()));
    program.closeWriteChannel();
    run.finished = program.waitForFinished(10000) && program.exitStatus() == QProcess::NormalExit;
    run.exitCode = program.exitCode();
    run.output = program.readAllStandardOutput();
    run.errors = program.readAllStandardError();
    return run;
}

class LessonSolution : public testing::TestWithParam<int> {};

TEST_P(LessonSolution, TaskListHasHintConditionAndProgram) {
    const int task = GetParam();
    const QStringList rows = taskRows(task);
    const int start = solutionStart(task);
    ASSERT_EQ(conditionStart(task), 2);
    ASSERT_GE(start, 3) << "task " << task << " needs at least one condition row";
    ASSERT_GT(rows.size(), start) << "task " << task << " has no solution rows";

    EXPECT_FALSE(rows[0].trimmed().isEmpty()) << "task " << task << ": the hint is empty";
    EXPECT_TRUE(rows[1].isEmpty()) << "task " << task << ": the lesson is stored plain";

    const QStringList condition = conditionLines(task);
    bool anyText = false;
    for (const QString& line : condition) {
        anyText = anyText || !line.trimmed().isEmpty();
        EXPECT_LE(line.size(), kLongestConditionLine)
            << "task " << task << ": condition line too long: " << line.toStdString();
    }
    EXPECT_TRUE(anyText) << "task " << task << ": the condition is empty";

    const QStringList solution = solutionLines(task);
    EXPECT_TRUE(solution.first().startsWith(QStringLiteral("#include")))
        << "task " << task << ": the solution begins with " << solution.first().toStdString();
    EXPECT_FALSE(solution.last().trimmed().isEmpty())
        << "task " << task << ": the solution ends in an empty line";
    for (const QString& line : solution)
        EXPECT_FALSE(line.contains(QLatin1Char('\t')))
            << "task " << task << ": tab in the solution line " << line.toStdString();
}

TEST_P(LessonSolution, CompilesAndLinksWithoutWarnings) {
    if (compilerPath().isEmpty())
        GTEST_SKIP() << "no C++ compiler (c++ or g++) on PATH, the solutions cannot be built";
    const int task = GetParam();
    const Build& build = buildSolution(task);
    EXPECT_TRUE(build.ok) << "task " << task << ":\n" << build.log.toStdString();
}

std::string taskName(const testing::TestParamInfo<int>& info) {
    return "Task" + std::to_string(info.param);
}

INSTANTIATE_TEST_SUITE_P(Tasks, LessonSolution, testing::Range(1, kTaskCount + 1), taskName);

// One case of a task, as the lesson's cases file of that task holds it.
struct TaskCase {
    int task = 0;
    int number = 0; // from 1, in the order of the file
    task_cases::Case data;
};

// Every case of every task. A file that does not read gives no cases here; the test of the
// files below names it and its fault.
std::vector<TaskCase> allCases() {
    std::vector<TaskCase> all;
    for (int task = 1; task <= kTaskCount; ++task) {
        const QList<task_cases::Case> cases = task_cases::ofTask(task);
        for (qsizetype i = 0; i < cases.size(); ++i)
            all.push_back({task, static_cast<int>(i + 1), cases[i]});
    }
    return all;
}

void PrintTo(const TaskCase& c, std::ostream* os) {
    *os << "task " << c.task << ", case " << c.number << " (" << c.data.note.toStdString() << ")";
}

class LessonSolutionRun : public testing::TestWithParam<TaskCase> {};

TEST_P(LessonSolutionRun, PrintsTheExpectedOutput) {
    if (compilerPath().isEmpty())
        GTEST_SKIP() << "no C++ compiler (c++ or g++) on PATH, the solutions cannot be built";
    const TaskCase& c = GetParam();
    const Build& build = buildSolution(c.task);
    ASSERT_TRUE(build.ok) << "task " << c.task << ":\n" << build.log.toStdString();

    const Outcome ran = runProgram(build, c.data.input.toStdString());
    ASSERT_TRUE(ran.finished) << "task " << c.task << " does not stop";
    EXPECT_EQ(ran.exitCode, 0) << ran.errors.toStdString();
    // The authors' solution prints the expected text exactly, not only as the teacher's
    // comparison would accept it.
    EXPECT_EQ(QString::fromUtf8(ran.output).toStdString(), c.data.expected.toStdString())
        << "task " << c.task << ", case " << c.number << " (" << c.data.note.toStdString()
        << "), input:\n"
        << c.data.input.left(200).toStdString();
}

std::string caseName(const testing::TestParamInfo<TaskCase>& info) {
    return "Task" + std::to_string(info.param.task) + "_Case" + std::to_string(info.param.number);
}

INSTANTIATE_TEST_SUITE_P(Tasks, LessonSolutionRun, testing::ValuesIn(allCases()), caseName);

// The numbers of a text, in order.
QStringList numbersIn(const QString& text) {
    static const QRegularExpression number(QStringLiteral("-?\\d+"));
    QStringList found;
    for (const QRegularExpressionMatch& m : number.globalMatch(text))
        found << m.captured();
    return found;
}

TEST(LessonCases, EveryTaskHasExamplesBadInputAndLimits) {
    const QString invalid = QStringLiteral("Невалидни данни\n");
    for (int task = 1; task <= kTaskCount; ++task) {
        SCOPED_TRACE("task " + std::to_string(task));
        QString error;
        const QList<task_cases::Case> cases = task_cases::ofTask(task, &error);
        ASSERT_TRUE(error.isEmpty()) << "Cases." << task << ".txt: " << error.toStdString();
        EXPECT_GE(cases.size(), 10);
        int examples = 0;
        int badInput = 0;
        for (const task_cases::Case& c : cases) {
            EXPECT_FALSE(c.note.isEmpty());
            EXPECT_FALSE(c.expected.isEmpty()) << c.note.toStdString();
            examples += c.kind == task_cases::Kind::Example ? 1 : 0;
            badInput += c.kind == task_cases::Kind::Hidden && c.expected == invalid ? 1 : 0;
        }
        EXPECT_GE(examples, 1);
        // Where the condition says what bad input prints, some hidden case tries it.
        if (conditionLines(task).join(QLatin1Char(' ')).contains(invalid.trimmed())) {
            EXPECT_GE(badInput, 1);
        }
    }
}

// An example case is one the students read in the condition: its input and output are
// there, line by line, or, where the condition tells the output in words, with the value
// that each line ends in.
TEST(LessonCases, ExamplesAreTheConditionsOwn) {
    for (int task = 1; task <= kTaskCount; ++task) {
        const QString condition = conditionLines(task).join(QLatin1Char('\n'));
        const QStringList conditionNumbers = numbersIn(condition);
        for (const task_cases::Case& c : task_cases::ofTask(task)) {
            if (c.kind != task_cases::Kind::Example)
                continue;
            SCOPED_TRACE("task " + std::to_string(task) + ": " + c.note.toStdString());
            for (const QString& line : c.input.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                EXPECT_TRUE(condition.contains(line)) << "input " << line.toStdString();
            const QStringList output = c.expected.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            ASSERT_FALSE(output.isEmpty());
            EXPECT_TRUE(condition.contains(output.last())) << output.last().toStdString();
            for (const QString& line : output) {
                if (condition.contains(line))
                    continue;
                const QStringList numbers = numbersIn(line);
                EXPECT_TRUE(!numbers.isEmpty() && conditionNumbers.contains(numbers.last()))
                    << "output " << line.toStdString();
            }
        }
    }
}

// The hint of task 14 says how far the search for a divisor goes and that d * d fits in int
// on the way. Both claims are worked out here from the condition's largest N.
TEST(LessonTaskHints, TheDivisorHintHoldsToItsArithmetic) {
    const QString hint = taskRows(14).value(0);
    const QString condition = conditionLines(14).join(QLatin1Char(' '));
    const QRegularExpressionMatch limit =
        QRegularExpression(QStringLiteral("<= N <= (\\d+)")).match(condition);
    ASSERT_TRUE(limit.hasMatch()) << condition.toStdString();
    const long long largestN = limit.captured(1).toLongLong();

    // The loop runs while d * d <= N, so the last d it computes d * d for is the first
    // whose square passes the largest N.
    long long lastD = 2;
    while (lastD * lastD <= largestN)
        ++lastD;

    const QRegularExpressionMatch stop =
        QRegularExpression(QStringLiteral("d = (\\d+)")).match(hint);
    ASSERT_TRUE(stop.hasMatch()) << hint.toStdString();
    EXPECT_EQ(stop.captured(1).toLongLong(), lastD);

    const QRegularExpressionMatch square =
        QRegularExpression(QStringLiteral("(\\d+)·(\\d+) = (\\d+)")).match(hint);
    ASSERT_TRUE(square.hasMatch()) << hint.toStdString();
    EXPECT_EQ(square.captured(1).toLongLong(), lastD);
    EXPECT_EQ(square.captured(2).toLongLong(), lastD);
    EXPECT_EQ(square.captured(3).toLongLong(), lastD * lastD);

    const bool saysItFits = hint.contains(QStringLiteral("< 2^31 - 1")) &&
                            hint.contains(QStringLiteral("се побира в int"));
    EXPECT_TRUE(saysItFits) << hint.toStdString();
    EXPECT_EQ(saysItFits, lastD * lastD <= std::numeric_limits<int>::max());
}

// The same claim, tried: the authors' solution with every long long made int, built with
// the undefined-behaviour checker, runs clean on the largest N and the largest prime below.
TEST(LessonTaskHints, TheDivisorSolutionWithIntOnlyRunsCleanAtTheLimit) {
    if (compilerPath().isEmpty())
        GTEST_SKIP() << "no C++ compiler (c++ or g++) on PATH, the solutions cannot be built";
    QByteArray source = solutionSource(14);
    ASSERT_TRUE(source.contains("long long"));
    source.replace("long long", "int");
    const Build& build = buildProgram(source);
    ASSERT_TRUE(build.ok) << build.log.toStdString();
    const struct {
        const char* input;
        const char* output;
    } limits[] = {
        {"2000000000\n", "Най-малкият делител е 2\n"},
        {"1999999973\n", "Най-малкият делител е 1999999973\n1999999973 е просто число\n"},
    };
    for (const auto& limit : limits) {
        const Outcome ran = runProgram(build, limit.input);
        ASSERT_TRUE(ran.finished) << limit.input;
        EXPECT_EQ(ran.exitCode, 0) << ran.errors.toStdString();
        EXPECT_TRUE(ran.errors.isEmpty()) << ran.errors.toStdString();
        EXPECT_EQ(ran.output.toStdString(), limit.output);
    }
}

TEST(LessonSolutionTables, FirstTaskIsTheBloodGroupTask) {
    const QStringList rows = taskRows(1);
    ASSERT_EQ(solutionStart(1), 11);
    ASSERT_GT(rows.size(), 11);
    EXPECT_EQ(rows[0].toStdString(), "Възможни комбинации са: 0 - 00; A -0A/\u04100,AA;  "
                                     "B -0B/\u04120,BB;  AB - AB");
    EXPECT_EQ(rows[11], QStringLiteral("#include <iostream>"));
}

TEST(LessonSolutionTables, SolutionRowsOfEveryTask) {
    const QStringList starts = lesson_data::rows("Vesno_Zad", "Redowe_L", 2);
    ASSERT_EQ(starts.size(), 35);
    EXPECT_EQ(starts[0], QStringLiteral("В "));
    const int fixed[] = {11, 26, 11, 11, 11, 11, 11, 14};
    for (int t = 1; t <= 8; ++t)
        EXPECT_EQ(starts[t].toInt(), fixed[t - 1]) << "task " << t;
    for (int t = 9; t <= kTaskCount; ++t)
        EXPECT_GE(starts[t].toInt(), 3) << "task " << t;
    for (int t = kTaskCount + 1; t < starts.size(); ++t)
        EXPECT_EQ(starts[t], QStringLiteral("11")) << "row " << t;
}

TEST(LessonSolutionTables, LevelsAndKinds) {
    const QStringList levels = lesson_data::rows("Vesno_Glos", "Wremena", 4);
    const QStringList kinds = lesson_data::rows("Vesno_Glos", "Wremena", 6);
    const int labels = lesson_data::rows("Vesno_Zad", "Uslowie_L", 0).size();
    ASSERT_EQ(levels.size(), labels);
    ASSERT_EQ(kinds.size(), labels);
    EXPECT_EQ(levels[0], QStringLiteral("0 564"));
    EXPECT_EQ(kinds[0], QStringLiteral("0-р"));

    const int firstLevels[] = {1, 3, 1, 1, 2, 1, 2, 3};
    for (int t = 1; t <= 8; ++t)
        EXPECT_EQ(levels[t], QString::number(firstLevels[t - 1])) << "task " << t;
    // Nested loops over a matrix sit below the recursion tasks; one pass over a list is easy.
    EXPECT_EQ(levels[16], QStringLiteral("2"));
    EXPECT_EQ(levels[20], QStringLiteral("1"));
    for (int t = 1; t < levels.size(); ++t) {
        EXPECT_TRUE(levels[t] == "1" || levels[t] == "2" || levels[t] == "3")
            << "task " << t << " has the level " << levels[t].toStdString();
        EXPECT_FALSE(kinds[t].trimmed().isEmpty()) << "task " << t << " has no kind";
    }
    EXPECT_EQ(kinds[1], QStringLiteral("работа с числа"));
    EXPECT_EQ(kinds[2], QStringLiteral("работа с числа"));
    EXPECT_EQ(kinds[3], QStringLiteral("работа с низ"));

    const QStringList written = kinds.mid(1, kTaskCount);
    for (const char* kind : {"линейно търсене", "двоично търсене", "бройна система",
                             "търсене с връщане назад", "изчерпващо търсене"})
        EXPECT_TRUE(written.contains(QString::fromUtf8(kind))) << "no task of the kind " << kind;
    EXPECT_EQ(kinds[4], QStringLiteral("линейно търсене"));
    EXPECT_EQ(kinds[5], QStringLiteral("двоично търсене"));
    EXPECT_EQ(kinds[12], QStringLiteral("двоично търсене"));
    EXPECT_EQ(kinds[15], QStringLiteral("двоично търсене"));
}

} // namespace

namespace {

// Answer files are written in Windows-1251, so a task row must survive the round trip.
TEST(LessonTaskTexts, EveryRowIsWrittenWithWindows1251Characters) {
    for (int task = 1; task <= kTaskCount; ++task) {
        const QStringList rows = taskRows(task);
        for (int row = 0; row < rows.size(); ++row) {
            QStringEncoder encode("windows-1251");
            QStringDecoder decode("windows-1251");
            ASSERT_TRUE(encode.isValid() && decode.isValid()) << "no Windows-1251 codec";
            const QByteArray bytes = encode(rows[row]);
            const QString back = decode(bytes);
            for (qsizetype i = 0; i < rows[row].size(); ++i)
                if (i >= back.size() || back[i] != rows[row][i]) {
                    ADD_FAILURE() << "task " << task << ", row " << row << ": the character U+"
                                  << QString::number(rows[row][i].unicode(), 16).toStdString()
                                  << " in \"" << rows[row].toStdString() << "\"";
                    break;
                }
        }
    }
}

// The Bulgarian texts in the string literals of a solution, outside comments.
QStringList printedTexts(const QStringList& solution) {
    static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\""));
    static const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
    QStringList texts;
    for (const QString& line : solution) {
        const QString code = line.section(QStringLiteral("//"), 0, 0);
        for (const QRegularExpressionMatch& m : literal.globalMatch(code)) {
            const QString text = m.captured(1).trimmed();
            if (text.contains(cyrillic))
                texts << text;
        }
    }
    return texts;
}

// Strings, matrices and recursion come later in the curriculum than searching; a task that
// needs one of them says so.
TEST(LessonTaskTexts, TasksBeyondTheCurriculumSayTheyExtendIt) {
    for (int task : {3, 10, 13, 16, 17, 19}) {
        const QString condition = conditionLines(task).join(QLatin1Char(' '));
        EXPECT_TRUE(condition.contains(QStringLiteral("задача за разширение"), Qt::CaseInsensitive))
            << "task " << task;
    }
}

TEST(LessonTaskTexts, PrintedTextsOfTheSolutionsAreNamedInTheConditions) {
    EXPECT_EQ(printedTexts({QStringLiteral("cout << \"Брой: \" << n; // \"Бележка\"")}),
              QStringList{QStringLiteral("Брой:")});
    for (int task = 1; task <= kTaskCount; ++task) {
        const QString condition = conditionLines(task).join(QLatin1Char(' '));
        for (const QString& text : printedTexts(solutionLines(task)))
            EXPECT_TRUE(condition.contains(text))
                << "task " << task << " prints \"" << text.toStdString()
                << "\", which its condition never mentions";
    }
}

} // namespace
