// The lesson's tasks 1..15 carry a hint, a condition and the authors' C++ solution.
// These tests check the layout of every task list and build every solution with the
// system's C++ compiler, then run some of them on small inputs.

#include "content/lesson_data.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <string>

namespace {

constexpr int kTaskCount = 15;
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

// Builds the solution of a task once per test run; the binaries stay in one temporary
// folder until the test program ends.
const Build& buildSolution(int task) {
    static QTemporaryDir dir;
    static std::map<int, Build> builds;
    const auto found = builds.find(task);
    if (found != builds.end())
        return found->second;

    Build& build = builds[task];
    if (!dir.isValid()) {
        build.log = QStringLiteral("cannot create a temporary folder");
        return build;
    }
    const QString source = dir.filePath(QStringLiteral("task%1.cpp").arg(task));
    build.binary = dir.filePath(QStringLiteral("task%1").arg(task));
    QFile file(source);
    if (!file.open(QIODevice::WriteOnly)) {
        build.log = QStringLiteral("cannot write ") + source;
        return build;
    }
    file.write((solutionLines(task).join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    file.close();

    QProcess compiler;
    compiler.setProcessChannelMode(QProcess::MergedChannels);
    compiler.start(compilerPath(),
                   {"-std=c++17", "-Wall", "-Wextra", "-Werror", "-o", build.binary, source});
    if (!compiler.waitForFinished(180000)) {
        build.log = QStringLiteral("the compiler did not finish: ") + compiler.errorString();
        return build;
    }
    build.log = QString::fromUtf8(compiler.readAll());
    build.ok = compiler.exitStatus() == QProcess::NormalExit && compiler.exitCode() == 0 &&
               QFileInfo(build.binary).isExecutable();
    return build;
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
    const char* input;
    const char* output;
    // The output is quoted, line by line, in the task's condition as an example.
    bool quotedInCondition;
};

const RunCase kRunCases[] = {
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
    {3, "banana split\na\n", "Брой: 3\nПърва позиция: 2\nПоследна позиция: 6\n", true},
    {3, "Hello\nh\n", "Символът h не се среща в текста\n", true},
    {4, "6\n4 8 15 16 23 42\n16\n", "Числото 16 е на позиция 4.\n", true},
    {4, "6\n4 8 15 16 23 42\n5\n", "Числото 5 не е намерено.\n", true},
    {4, "3\n7 7 7\n7\n", "Числото 7 е на позиция 1.\n", false},
    {4, "0\n", "Невалидно N\n", true},
    {5, "8\n1 3 4 7 9 11 15 20\n9\n", "Позиция: 5\nПроверени елементи: 3\n", true},
    {5, "8\n1 3 4 7 9 11 15 20\n10\n", "Няма такова число\nПроверени елементи: 3\n", true},
    {5, "8\n1 3 4 7 9 11 15 20\n20\n", "Позиция: 8\nПроверени елементи: 4\n", false},
    {6, "7\n5 6 3 6 4 6 2\n6\n", "Брой: 3\nПоследен: 6\n", true},
    {6, "3\n5 5 4\n2\n", "Никой няма оценка 2\n", true},
    {7, "> < > > < < > > =\n",
     "Опит 1: 500\nОпит 2: 750\nОпит 3: 625\nОпит 4: 687\nОпит 5: 718\nОпит 6: 702\n"
     "Опит 7: 694\nОпит 8: 698\nОпит 9: 700\nПознах с 9 опита.\n",
     false},
    {7, "< > < >\n",
     "Опит 1: 500\nОпит 2: 250\nОпит 3: 375\nОпит 4: 312\nОпит 5: 343\nНяма отговор.\n", false},
    {7, "x =\n", "Опит 1: 500\nОтговорете с <, > или =\nОпит 1: 500\nПознах от първия опит.\n",
     false},
    {7, "< < < < < < < < < <\n",
     "Опит 1: 500\nОпит 2: 250\nОпит 3: 125\nОпит 4: 62\nОпит 5: 31\nОпит 6: 15\n"
     "Опит 7: 7\nОпит 8: 3\nОпит 9: 1\nПротиворечиви отговори!\n",
     false},
    {8, "10\n", "3 101\n", true},
    {8, "100\n", "3 10201\n", true},
    {8, "255\n", "2 11111111\n", true},
    {8, "1000\n", "9 1331\n", true},
    {8, "19\n", "Няма такава основа\n", true},
    {8, "1\n", "2 1\n", false},
    {9, "35 94\n", "Кокошки: 23, зайци: 12\n", true},
    {9, "3 7\n", "Няма решение\n", true},
    {10, "abracadabra\nabra\n", "Брой: 2\nПозиции: 1 8\n", true},
    {10, "aaaa\naa\n", "Брой: 3\nПозиции: 1 2 3\n", true},
    {10, "ab\nabc\n", "Брой: 0\nДумата не е намерена\n", false},
    {11, "5\n1205 3311 4720 1205 9001\n1205\n", "Печеливш билет на позиция 1\n", true},
    {11, "3\n10 20 30\n25\n", "Няма печеливш билет\n", true},
    {11, "3\n10 20 30\n30\n", "Печеливш билет на позиция 3\n", false},
    {12, "10\n2 5 8 12 16 23 38 56 72 91\n23\n",
     "low=0 high=9 mid=4 a[mid]=16 < 23\nlow=5 high=9 mid=7 a[mid]=56 > 23\n"
     "low=5 high=6 mid=5 a[mid]=23 = 23\nКлючът 23 е намерен на индекс 5\n",
     true},
    {12, "10\n2 5 8 12 16 23 38 56 72 91\n20\n",
     "low=0 high=9 mid=4 a[mid]=16 < 20\nlow=5 high=9 mid=7 a[mid]=56 > 20\n"
     "low=5 high=6 mid=5 a[mid]=23 > 20\nКлючът 20 не е намерен\n",
     false},
    {13, "5 16\n7 3 8 5 2\n", "3 8 5\n", true},
    {13, "3 10\n4 4 4\n", "Няма решение\n", true},
    {13, "4 7\n7 1 2 3\n", "7\n", false},
    {14, "91\n", "Най-малкият делител е 7\n", true},
    {14, "97\n", "Най-малкият делител е 97\n97 е просто число\n", true},
    {14, "2000000000\n", "Най-малкият делител е 2\n", false},
    {15, "10\n3 7 12 18 25 31 40 46 52 60\n10 45\n", "Индекс: 2\nБрой: 5\n", true},
    {15, "10\n3 7 12 18 25 31 40 46 52 60\n61 70\n", "Индекс: няма\nБрой: 0\n", false},
    {15, "10\n3 7 12 18 25 31 40 46 52 60\n3 60\n", "Индекс: 0\nБрой: 10\n", false},
};

void PrintTo(const RunCase& run, std::ostream* os) {
    *os << "task " << run.task << " on the input \"" << run.input << "\"";
}

class LessonSolutionRun : public testing::TestWithParam<RunCase> {};

TEST_P(LessonSolutionRun, PrintsTheExpectedOutput) {
    if (compilerPath().isEmpty())
        GTEST_SKIP() << "no C++ compiler (c++ or g++) on PATH, the solutions cannot be built";
    const RunCase& run = GetParam();
    const Build& build = buildSolution(run.task);
    ASSERT_TRUE(build.ok) << "task " << run.task << ":\n" << build.log.toStdString();

    QProcess program;
    program.start(build.binary, {});
    ASSERT_TRUE(program.waitForStarted(10000)) << program.errorString().toStdString();
    program.write(run.input);
    program.closeWriteChannel();
    ASSERT_TRUE(program.waitForFinished(10000)) << "task " << run.task << " does not stop";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(program.readAllStandardOutput().toStdString(), std::string(run.output))
        << "task " << run.task << ", input:\n"
        << run.input;

    if (run.quotedInCondition) {
        const QString condition = conditionLines(run.task).join(QLatin1Char('\n'));
        const QStringList lines =
            QString::fromUtf8(run.output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString& line : lines)
            EXPECT_TRUE(condition.contains(line))
                << "task " << run.task << ": the condition does not show " << line.toStdString();
    }
}

std::string runCaseName(const testing::TestParamInfo<RunCase>& info) {
    return "Task" + std::to_string(info.param.task) + "_" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Tasks, LessonSolutionRun, testing::ValuesIn(kRunCases), runCaseName);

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
