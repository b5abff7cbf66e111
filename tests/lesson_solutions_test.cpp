// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson's tasks carry a hint, a condition and the authors' C++ solution.
// These tests check the layout of every task list and build every solution with the
// system's C++ compiler, warnings as errors and the undefined-behaviour checker on, then
// run each on the examples of its condition, on bad input and on input at its limits.

#include "content/lesson_data.h"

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

struct RunCase {
    int task;
    std::string input;
    std::string output;
    // The output is quoted, line by line, in the task's condition as an example.
    bool quotedInCondition;
};

// `count` copies of `item`, each followed by a blank.
std::string repeat(const std::string& item, int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += item + " ";
    return text;
}

std::vector<RunCase> runCases() {
    const std::string invalid = "Невалидни данни\n";
    return {
        {1, "A B\n", "0 A B AB\n", true},
        {1, "0 AB\n", "A B\n", true},
        {1, "0 0\n", "0\n", false},
        {1, "A A\n", "0 A\n", false},
        {1, "AB AB\n", "A B AB\n", false},
        {1, "X A\n", "Грешна кръвна група\n", true},
        {2, "17\n", "4\n16 < 17 < 25\n", true},
        {2, "1000000000000000000\n", "1000000000\nТочен квадрат\n", true},
        {2, "999999999999999999\n",
         "999999999\n999999998000000001 < 999999999999999999 < 1000000000000000000\n", false},
        {2, "0\n", "0\nТочен квадрат\n", false},
        {2, "1000000000000000001\n", invalid, false},
        {2, "-4\n", invalid, false},
        {2, "abc\n", invalid, false},
        {2, "", invalid, false},
        {3, "banana split\na\n", "Брой: 3\nПърва позиция: 1\nПоследна позиция: 5\n", true},
        {3, "Hello\nh\n", "Символът h не се среща в текста\n", false},
        {3, "Hello\nH\n", "Брой: 1\nПърва позиция: 0\nПоследна позиция: 0\n", false},
        {4, "6\n4 8 15 16 23 42\n16\n", "Числото 16 е на позиция 3.\n", true},
        {4, "6\n4 8 15 16 23 42\n5\n", "Числото 5 не е намерено.\n", false},
        {4, "3\n7 7 7\n7\n", "Числото 7 е на позиция 0.\n", false},
        {4, "100\n" + repeat("1", 99) + "2\n2\n", "Числото 2 е на позиция 99.\n", false},
        {4, "0\n", invalid, false},
        {4, "101\n", invalid, false},
        {5, "8\n1 3 4 7 9 11 15 20\n9\n", "Позиция: 4\nПроверени елементи: 3\n", true},
        {5, "8\n1 3 4 7 9 11 15 20\n10\n", "Няма такова число\nПроверени елементи: 3\n", false},
        {5, "8\n1 3 4 7 9 11 15 20\n20\n", "Позиция: 7\nПроверени елементи: 4\n", false},
        {5, "1000\n" + repeat("0", 999) + "1\n1\n", "Позиция: 999\nПроверени елементи: 10\n",
         false},
        {5, "1001\n", invalid, false},
        {6, "7\n5 6 3 6 4 6 2\n6\n", "Брой: 3\nПоследен: 6\n", true},
        {6, "3\n5 5 4\n2\n", "Никой няма оценка 2\n", false},
        {6, "40\n" + repeat("6", 40) + "\n6\n", "Брой: 40\nПоследен: 40\n", false},
        {6, "41\n", invalid, false},
        {7, "> < > > < < > > =\n",
         "Опит 1: 500\nОпит 2: 750\nОпит 3: 625\nОпит 4: 687\nОпит 5: 718\nОпит 6: 702\n"
         "Опит 7: 694\nОпит 8: 698\nОпит 9: 700\nПознах! Опити: 9\n",
         false},
        {7, "< > < >\n",
         "Опит 1: 500\nОпит 2: 250\nОпит 3: 375\nОпит 4: 312\nОпит 5: 343\nНяма отговор\n", false},
        {7, "x =\n", "Опит 1: 500\nПознах! Опити: 1\n", false},
        {7, "< < < < < < < < < <\n",
         "Опит 1: 500\nОпит 2: 250\nОпит 3: 125\nОпит 4: 62\nОпит 5: 31\nОпит 6: 15\n"
         "Опит 7: 7\nОпит 8: 3\nОпит 9: 1\nПротиворечиви отговори!\n",
         false},
        {7, "> > > > > > > > > =\n",
         "Опит 1: 500\nОпит 2: 750\nОпит 3: 875\nОпит 4: 938\nОпит 5: 969\nОпит 6: 985\n"
         "Опит 7: 993\nОпит 8: 997\nОпит 9: 999\nОпит 10: 1000\nПознах! Опити: 10\n",
         false},
        {8, "10\n", "3 101\n", true},
        {8, "100\n", "3 10201\n", true},
        {8, "255\n", "2 11111111\n", true},
        {8, "1000\n", "9 1331\n", true},
        {8, "19\n", "Няма такава основа\n", true},
        {8, "1\n", "2 1\n", false},
        {8, "1000000000\n", "Няма такава основа\n", false},
        {8, "0\n", invalid, false},
        {9, "35 94\n", "Кокошки: 23, зайци: 12\n", true},
        {9, "3 7\n", "Няма решение\n", true},
        {9, "1000 4000\n", "Кокошки: 0, зайци: 1000\n", false},
        {9, "1001 0\n", invalid, false},
        {9, "abc\n", invalid, false},
        {9, "5 x\n", invalid, false},
        {9, "10\n", invalid, false},
        {10, "abracadabra\nabra\n", "Брой: 2\nПозиции: 0 7\n", true},
        {10, "aaaa\naa\n", "Брой: 3\nПозиции: 0 1 2\n", true},
        {10, "ab\nabc\n", "Брой: 0\nДумата не е намерена\n", false},
        {10, std::string(199, 'a') + "b\n" + std::string(19, 'a') + "b\n",
         "Брой: 1\nПозиции: 180\n", false},
        {10, "abc\n\n", invalid, false},
        {10, std::string(201, 'a') + "\na\n", invalid, false},
        {11, "5\n1205 3311 4720 1205 9001\n1205\n", "Печеливш е билет номер 1\n", true},
        {11, "3\n10 20 30\n25\n", "Няма печеливш билет\n", true},
        {11, "3\n10 20 30\n30\n", "Печеливш е билет номер 3\n", false},
        {11, "0\n", invalid, false},
        {12, "10\n2 5 8 12 16 23 38 56 72 91\n23\n",
         "left=0 right=9 mid=4 a[mid]=16 < 23\nleft=5 right=9 mid=7 a[mid]=56 > 23\n"
         "left=5 right=6 mid=5 a[mid]=23 = 23\nКлючът 23 е намерен на индекс 5\n",
         true},
        {12, "10\n2 5 8 12 16 23 38 56 72 91\n20\n",
         "left=0 right=9 mid=4 a[mid]=16 < 20\nleft=5 right=9 mid=7 a[mid]=56 > 20\n"
         "left=5 right=6 mid=5 a[mid]=23 > 20\nКлючът 20 не е намерен\n",
         false},
        {12, "2\n-1000000000 1000000000\n1000000000\n",
         "left=0 right=1 mid=0 a[mid]=-1000000000 < 1000000000\n"
         "left=1 right=1 mid=1 a[mid]=1000000000 = 1000000000\n"
         "Ключът 1000000000 е намерен на индекс 1\n",
         false},
        {12, "101\n", invalid, false},
        {13, "5 16\n7 3 8 5 2\n", "3 8 5\n", true},
        {13, "3 10\n4 4 4\n", "Няма решение\n", true},
        {13, "4 7\n7 1 2 3\n", "7\n", false},
        // 2 + 3 and 1 + 4 both weigh 5: the first weight used comes as early as it can.
        {13, "4 5\n2 3 1 4\n", "2 3\n", false},
        {13, "20 20000000\n" + repeat("1000000", 20) + "\n", repeat("1000000", 19) + "1000000\n",
         false},
        {13, "20 19999999\n" + repeat("1000000", 20) + "\n", "Няма решение\n", false},
        {13, "21 5\n", invalid, false},
        {13, "2 5\n3 0\n", invalid, false},
        {13, "2 5\n3 1000001\n", invalid, false},
        {13, "2 2147483647\n2147483647 2147483647\n", invalid, false},
        {14, "91\n", "Най-малкият делител е 7\n", true},
        {14, "97\n", "Най-малкият делител е 97\n97 е просто число\n", true},
        {14, "2000000000\n", "Най-малкият делител е 2\n", false},
        {14, "1999999973\n", "Най-малкият делител е 1999999973\n1999999973 е просто число\n",
         false},
        {14, "1\n", invalid, false},
        {15, "10\n3 7 12 18 25 31 40 46 52 60\n10 45\n", "Индекс: 2\nБрой: 5\n", true},
        {15, "10\n3 7 12 18 25 31 40 46 52 60\n61 70\n", "Индекс: няма\nБрой: 0\n", false},
        {15, "10\n3 7 12 18 25 31 40 46 52 60\n3 60\n", "Индекс: 0\nБрой: 10\n", false},
        {15, "3\n-1000000000 0 1000000000\n-1000000000 1000000000\n", "Индекс: 0\nБрой: 3\n",
         false},
        {15, "1\n5\n7 3\n", invalid, false},
        {15, "1\n5\n0 1000000001\n", invalid, false},
        {15, "1\n5\n0 2147483647\n", invalid, false},
        {16, "4 4\n5 3 7 9\n8 1 14 6\n12 11 13 15\n10 4 16 2\n", "ред 2, колона 1: 11\n", true},
        {16, "2 2\n1 2\n2 1\n", "Няма седлова точка\n", false},
        {16, "2 2\n3 3\n1 1\n", "ред 0, колона 0: 3\nред 0, колона 1: 3\n", false},
        {16, "1 3\n4 -2 7\n", "ред 0, колона 1: -2\n", false},
        {16, "0 3\n", invalid, false},
        {16, "20 21\n", invalid, false},
        {17, "the quick brown fox jumps over the lazy dog\nthe\n", "Пореден номер: 1\n", true},
        {17, "the quick brown fox jumps over the lazy dog\nfox\n", "Пореден номер: 4\n", false},
        {17, "the quick brown fox jumps over the lazy dog\ncat\n", "Няма такава дума\n", false},
        {17, "  one   two  \ntwo\n", "Пореден номер: 2\n", false},
        {18, "144 49\n", "Основа: 5\n", true},
        {18, "19 10\n", "Няма такава основа\n", true},
        {18, "1010 10\n", "Основа: 2\n", false},
        {18, "7 7\n", "Основа: 8\n", false},
        {18, "0 0\n", "Основа: 2\n", false},
        {18, "999999999 999999999\n", "Основа: 10\n", false},
        {18, "12a 5\n", invalid, false},
        {18, "1234567890 5\n", invalid, false},
        {18, "1 1000000001\n", invalid, false},
        {18, "144 x\n", invalid, false},
        {18, "144\n", invalid, false},
        {19, "4\n", "2 4 1 3\nБрой: 2\n", true},
        {19, "1\n", "1\nБрой: 1\n", false},
        {19, "3\n", "Няма подреждане\nБрой: 0\n", false},
        {19, "6\n", "2 4 6 1 3 5\nБрой: 4\n", false},
        {19, "8\n", "1 5 8 6 3 7 2 4\nБрой: 92\n", false},
        {19, "9\n", invalid, false},
        {20, "7\n3 -2 5 -4 0 -4 1\n", "Най-ниска: -4\nПърви ден: 4\nПоследен ден: 6\n", true},
        {20, "1\n-50\n", "Най-ниска: -50\nПърви ден: 1\nПоследен ден: 1\n", false},
        {20, "366\n" + repeat("50", 366) + "\n", "Най-ниска: 50\nПърви ден: 1\nПоследен ден: 366\n",
         false},
        {20, "3\n5 51 2\n", invalid, false},
        {20, "367\n", invalid, false},
        {21, "1000000007 0\n", "Брой: 8\n", true},
        {21, "0 0\n", "Брой: 1\n", false},
        {21, "1000000000000000000 1\n", "Брой: 1\n", false},
        {21, "5 10\n", invalid, false},
        {21, "1000000000000000001 1\n", invalid, false},
        {21, "abc 1\n", invalid, false},
        {21, "12 x\n", invalid, false},
        {22, "4 11\n802 743 457 539\n", "200\n", true},
        {22, "1 5\n4\n", "0\n", false},
        {22, "1 1\n1000000000\n", "1000000000\n", false},
        {22, "10000 1000000000\n" + repeat("1000000000", 10000) + "\n", "10000\n", false},
        {22, "0 1\n", invalid, false},
        {22, "2 3\n5 0\n", invalid, false},
    };
}

void PrintTo(const RunCase& run, std::ostream* os) {
    *os << "task " << run.task << " on the input \"" << run.input.substr(0, 60) << "\"";
}

class LessonSolutionRun : public testing::TestWithParam<RunCase> {};

TEST_P(LessonSolutionRun, PrintsTheExpectedOutput) {
    if (compilerPath().isEmpty())
        GTEST_SKIP() << "no C++ compiler (c++ or g++) on PATH, the solutions cannot be built";
    const RunCase& run = GetParam();
    const Build& build = buildSolution(run.task);
    ASSERT_TRUE(build.ok) << "task " << run.task << ":\n" << build.log.toStdString();

    const Outcome ran = runProgram(build, run.input);
    ASSERT_TRUE(ran.finished) << "task " << run.task << " does not stop";
    EXPECT_EQ(ran.exitCode, 0) << ran.errors.toStdString();
    EXPECT_EQ(ran.output.toStdString(), run.output) << "task " << run.task << ", input:\n"
                                                    << run.input.substr(0, 200);

    if (run.quotedInCondition) {
        const QString condition = conditionLines(run.task).join(QLatin1Char('\n'));
        const QStringList lines =
            QString::fromStdString(run.output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString& line : lines)
            EXPECT_TRUE(condition.contains(line))
                << "task " << run.task << ": the condition does not show " << line.toStdString();
    }
}

std::string runCaseName(const testing::TestParamInfo<RunCase>& info) {
    return "Task" + std::to_string(info.param.task) + "_" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Tasks, LessonSolutionRun, testing::ValuesIn(runCases()), runCaseName);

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
