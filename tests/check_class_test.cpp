// SPDX-License-Identifier: GPL-3.0-or-later
// A small class checked whole: students' folders with Cyrillic and blanks in their names,
// answer files and a summary, a shared program compiled once, a program that times out,
// one that crashes on one case, the authors' solution and a folder with no answers; then
// the table, the CSV file and the HTML page made of the results.

#include "check/check_lesson.h"
#include "check/check_report.h"
#include "check/class_check.h"
#include "check/class_reader.h"
#include "check/sandbox.h"
#include "platform/text_file.h"
#include "tests/support/check_watch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

using check::Verdict;

using check_watch::cp1251;
using check_watch::put;

// Reads one whole number and prints twice it; its lines end in CR LF as in a saved answer file,
// and it passes all three cases of task 1.
const QString kDoubling = QStringLiteral("#include <iostream>\r\nint main() {\r\n    long n;\r\n"
                                         "    std::cin >> n;\r\n    std::cout << 2 * n << "
                                         "\"\\r\\n\";\r\n}");
// Never ends, so each case it runs is stopped at the time limit.
const QString kLoop = QStringLiteral("int main() { for (;;) {} }");
// Divides 10 by its input, and says so in Cyrillic when it cannot; without the check it
// crashes on 0.
const QString kDivision = QStringLiteral("#include <iostream>\r\nint main() {\r\n    int n;\r\n"
                                         "    std::cin >> n;\r\n    std::cout << 10 / n;\r\n}");
// The same division with the zero case answered in Cyrillic, matching the third case of task 2
// exactly.
const QString kDivisionRight =
    QStringLiteral("#include <iostream>\r\nint main() {\r\n    int n;\r\n    std::cin >> n;\r\n"
                   "    if (n == 0) std::cout << \"деление на нула\";\r\n"
                   "    else std::cout << 10 / n;\r\n}");
// Kept as bytes equal to the lesson's third authors' solution, so a task 3 file holding exactly
// these bytes is judged as that solution and is not among the programs compiled.
const QByteArray kSolution = "\r\nint main() {\r\n    return 0;\r\n}";

check::CheckLesson lesson() {
    check::CheckLesson lesson;
    lesson.code = QStringLiteral("TSRC1");
    lesson.taskCount = 3;
    // Tasks 1 and 2 have no authors' solution; only task 3 does.
    lesson.authorsSolutions = {QByteArray(), QByteArray(), kSolution};
    return lesson;
}

task_cases::Case example(const char* input, const char* expected) {
    return {task_cases::Kind::Example, QStringLiteral("пример"), QString::fromUtf8(input),
            QString::fromUtf8(expected)};
}

// One list per task by position: task 1 doubles (1→2, 5→10, -3→-6), task 2 divides 10 (2→5, 5→2,
// 0→the message), task 3 has one case with no input and no output.
QList<QList<task_cases::Case>> cases() {
    return {
        {example("1\n", "2"), example("5\n", "10"), example("-3\n", "-6")},
        {example("2\n", "5"), example("5\n", "2"), example("0\n", "деление на нула")},
        {example("", "")},
    };
}

struct ClassCheck : testing::Test {
    // The temporary root holds the class folder and the check's own temporary folder, and is
    // removed with the fixture.
    QTemporaryDir root;
    QString klas;

    // Four students: Ana with two answer files, the first saved with its condition; Boris with the
    // same doubling program and the crashing division; Vera with only a summary file; and one
    // empty folder.
    void SetUp() override {
        // The check's own folder goes here: as root, the sandbox's user passes through it.
        ASSERT_TRUE(check::sandbox::prepareParent(root.path()));
        klas = root.filePath(QStringLiteral("8а клас"));
        const QDir dir(klas);
        // The condition has no line break at its end, so the answer label follows it on the same
        // line, and the reader must still find the program after the label.
        const QString condition = QStringLiteral("Условие на задачата:\r\n\r\nУдвоете числото.");
        ASSERT_TRUE(
            put(dir.filePath(QStringLiteral("Ана Иванова/TSRC1_01.TXT")),
                cp1251(condition + QStringLiteral("Представено решение:\r\n") + kDoubling)));
        ASSERT_TRUE(put(dir.filePath(QStringLiteral("Ана Иванова/TSRC1_02.TXT")), cp1251(kLoop)));
        ASSERT_TRUE(
            put(dir.filePath(QStringLiteral("Борис Петров/TSRC1_01.TXT")), cp1251(kDoubling)));
        ASSERT_TRUE(
            put(dir.filePath(QStringLiteral("Борис Петров/TSRC1_02.TXT")), cp1251(kDivision)));
        // Vera's summary gives each task's text after a "Задача  N" heading: task 1 returns
        // without printing, task 2 is the right division, and task 3 appends kSolution's bytes
        // unconverted.
        ASSERT_TRUE(put(dir.filePath(QStringLiteral("Вера Георгиева/OTCHET_S.TXT")),
                        cp1251(QStringLiteral("Има въведен текст по следните задачи:\r\n"
                                              "Задача  1int main() { return 0; }\r\n"
                                              "Задача  2") +
                               kDivisionRight + QStringLiteral("\r\n")) +
                            cp1251(QStringLiteral("Задача  3")) + kSolution + "\r\n"));
        ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("Празна папка"))));
    }

    check::ClassCheckOptions options() const {
        check::ClassCheckOptions options;
        // Two jobs run programs side by side; temporaryParent keeps the check's own folder under
        // root, where its absence afterwards is checked.
        options.limits = check_watch::smallLimits();
        options.jobs = 2;
        options.temporaryParent = root.path();
        return options;
    }
};

TEST_F(ClassCheck, EveryStudentsTaskGetsItsVerdictAndNothingIsLeft) {
    // A digest of the whole class tree, compared after the run to show the check changes nothing
    // there.
    const QByteArray before = check_watch::treeDigest(klas);
    const check::ClassFolders folders = check::readClass({klas}, lesson());
    QList<check::Progress> seen;
    const check::ClassResult result = check::checkClass(
        folders, cases(), options(), [&](const check::Progress& now) { seen << now; });
    ASSERT_TRUE(result.ran) << result.problem.toStdString();
    EXPECT_EQ(check_watch::treeDigest(klas), before);
    EXPECT_EQ(check_watch::leftProcesses("none"), QStringList());
    // Only the class folder and no leftovers of the check's own folder.
    EXPECT_EQ(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("8а клас")});

    // The students come in the order of their folder names: Ana, Boris, Vera, then the empty
    // folder.
    ASSERT_EQ(result.students.size(), 4);
    const check::StudentResult& ana = result.students[0];
    const check::StudentResult& boris = result.students[1];
    const check::StudentResult& vera = result.students[2];
    const check::StudentResult& none = result.students[3];
    EXPECT_EQ(ana.name, QStringLiteral("Ана Иванова"));
    EXPECT_EQ(vera.name, QStringLiteral("Вера Георгиева"));

    EXPECT_EQ(ana.tasks[0].verdict, Verdict::Correct) << ana.tasks[0].detail.toStdString();
    EXPECT_EQ(ana.tasks[0].passed, 3);
    // Two time-outs, and the third case is not run.
    EXPECT_EQ(ana.tasks[1].verdict, Verdict::TimeLimit);
    ASSERT_EQ(ana.tasks[1].cases.size(), 3);
    EXPECT_TRUE(ana.tasks[1].cases[2].detail.contains(QStringLiteral("не е пускан")));
    // Ana has no task 3 file, and no summary supplies one.
    EXPECT_EQ(ana.tasks[2].verdict, Verdict::NoAnswer);

    EXPECT_EQ(boris.tasks[0].verdict, Verdict::Correct);
    EXPECT_EQ(boris.tasks[1].verdict, Verdict::RuntimeError);
    EXPECT_EQ(boris.tasks[1].passed, 2);
    // firstFailing is zero-based: 2 is the third case, input 0, where the division crashes; two
    // passed cases of three give the score 2/3.
    EXPECT_EQ(boris.tasks[1].firstFailing, 2);
    EXPECT_TRUE(boris.tasks[1].detail.contains(QStringLiteral("SIGFPE")))
        << boris.tasks[1].detail.toStdString();
    EXPECT_DOUBLE_EQ(boris.tasks[1].score(), 2.0 / 3);

    // Vera's task 1 prints nothing where "2" is expected.
    EXPECT_EQ(vera.tasks[0].verdict, Verdict::WrongAnswer);
    // Cyrillic output, read in the encoding of the source.
    EXPECT_EQ(vera.tasks[1].verdict, Verdict::Correct);
    EXPECT_EQ(vera.tasks[2].verdict, Verdict::AuthorsSolution);
    for (const check::TaskResult& task : none.tasks)
        EXPECT_EQ(task.verdict, Verdict::NoAnswer);

    // Ana's and Boris's first programs are one text: compiled once.
    EXPECT_EQ(result.programs, 6);
    // The six programs are Ana's two, Boris's two and Vera's first two, her third being the
    // authors' solution; 18 is these six times their three cases.
    EXPECT_EQ(result.compiles, 5);
    EXPECT_EQ(result.casesRun, 18);
    ASSERT_FALSE(seen.isEmpty());
    // Progress reports never go backwards, and the last one shows every case and every program
    // done.
    for (int i = 1; i < seen.size(); ++i)
        EXPECT_GE(seen[i].casesRun, seen[i - 1].casesRun);
    EXPECT_EQ(seen.last().casesRun, seen.last().cases);
    EXPECT_EQ(seen.last().programsDone, seen.last().programs);

    const QString table = check::summaryTable(result);
    EXPECT_TRUE(table.contains(QStringLiteral("Вера Георгиева"))) << table.toStdString();
    EXPECT_TRUE(table.contains(QStringLiteral("Задача 2: грешка при изпълнение, 2 от 3 случая")))
        << table.toStdString();

    const QByteArray csv = check::csvReport(result);
    // The CSV starts with the UTF-8 byte order mark, cut off with mid(3) before the rows are split
    // on CR LF.
    EXPECT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
    const QStringList rows =
        QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // A header plus one row per student and task: 1 + 4 × 3 = 13. rows[5] is Boris's task 2, after
    // the header, Ana's three and Boris's task 1; its fields are name, task, verdict, passed,
    // cases, percent 67 from 2/3, detail and file name.
    ASSERT_EQ(rows.size(), 1 + 4 * 3);
    EXPECT_EQ(rows[5], QStringLiteral("\"Борис Петров\";2;\"грешка при изпълнение\";2;3;67;\"%1\";"
                                      "\"TSRC1_02.TXT\"")
                           .arg(boris.tasks[1].detail));

    // The page is well formed, with a row per student in the table.
    QXmlStreamReader page(check::htmlReport(result));
    // The page is read as XML, so it must be well formed; each tr start tag is counted.
    int tableRows = 0;
    while (!page.atEnd()) {
        page.readNext();
        if (page.isStartElement() && page.name() == QLatin1String("tr"))
            ++tableRows;
    }
    EXPECT_FALSE(page.hasError()) << page.errorString().toStdString();
    EXPECT_GT(tableRows, 1 + 4);
}

TEST_F(ClassCheck, TheTeacherCanStopIt) {
    const check::ClassFolders folders = check::readClass({klas}, lesson());
    // The progress callback sets the flag on its first report, so the check stops after it has
    // begun and before all 18 cases are run.
    std::atomic<bool> cancel{false};
    const check::ClassResult result = check::checkClass(
        folders, cases(), options(), [&](const check::Progress&) { cancel = true; }, &cancel);
    EXPECT_TRUE(result.cancelled);
    EXPECT_FALSE(result.ran);
    EXPECT_LT(result.casesRun, 18);
    EXPECT_EQ(check_watch::leftProcesses("none"), QStringList());
}

// The built-in lesson: a student's program made from the authors' solution passes every
// case of its task in the sandbox, Cyrillic included; the solution saved as it is, is
// the authors'.
TEST(ClassCheckLesson, TheAuthorsSolutionsPassTheirCasesInTheSandbox) {
    QTemporaryDir root;
    ASSERT_TRUE(check::sandbox::prepareParent(root.path()));
    // Cases come from task_cases::ofTask for each task from 1 to the lesson's task count, index t
    // - 1 holding task t.
    const check::CheckLesson lesson = check::builtInCheckLesson();
    QList<QList<task_cases::Case>> cases;
    for (int t = 1; t <= lesson.taskCount; ++t)
        cases << task_cases::ofTask(t);
    const QDir klas(root.filePath(QStringLiteral("клас")));
    for (int t : {2, 12}) {
        // Each chosen task must have cases, so Correct cannot rest on running none.
        ASSERT_FALSE(cases[t - 1].isEmpty());
        // The task number is padded to two digits: 2 gives TSRC1_02.TXT, 12 gives TSRC1_12.TXT.
        const QString name = QStringLiteral("TSRC1_%1.TXT").arg(t, 2, 10, QLatin1Char('0'));
        // "Свой вариант" gets the solution plus a comment line, so its bytes differ and it is
        // compiled and run; "Преписал" gets the solution byte for byte.
        ASSERT_TRUE(put(klas.filePath(QStringLiteral("Свой вариант/") + name),
                        lesson.authorsSolutions[t - 1] + "\r\n// мой вариант\r\n"));
        ASSERT_TRUE(
            put(klas.filePath(QStringLiteral("Преписал/") + name), lesson.authorsSolutions[t - 1]));
    }
    check::ClassCheckOptions options;
    options.limits = check_watch::smallLimits();
    options.temporaryParent = root.path();
    const check::ClassResult result =
        check::checkClass(check::readClass({klas.path()}, lesson), cases, options);
    ASSERT_TRUE(result.ran) << result.problem.toStdString();
    ASSERT_EQ(result.students.size(), 2);
    EXPECT_EQ(result.students[0].name, QStringLiteral("Преписал"));
    for (int t : {2, 12}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(result.students[0].tasks[t - 1].verdict, Verdict::AuthorsSolution);
        const check::TaskResult& own = result.students[1].tasks[t - 1];
        EXPECT_EQ(own.verdict, Verdict::Correct) << own.detail.toStdString();
        EXPECT_EQ(own.passed, cases[t - 1].size());
    }
}

// A folder's name or a compiler's message with an escape sequence in it must not steer the
// teacher's terminal.
TEST(Report, ControlCharactersFromTheClassAreNotPassedOn) {
    check::ClassResult result;
    check::StudentResult student;
    // ESC [2J would clear a terminal and ESC ]0;…BEL would set its title; the summary must pass
    // neither control character on, and shows the ESC as '?'.
    student.name = QStringLiteral("\x1b[2JЗлодей");
    check::TaskResult task;
    task.verdict = Verdict::CompileError;
    task.detail = QStringLiteral("program.cpp:1:2: error: #error \x1b]0;title\x07");
    student.tasks << task;
    result.students << student;
    const QString table = check::summaryTable(result);
    EXPECT_FALSE(table.contains(QChar(0x1b))) << table.toStdString();
    EXPECT_FALSE(table.contains(QChar(0x07)));
    EXPECT_TRUE(table.contains(QStringLiteral("?[2JЗлодей"))) << table.toStdString();
}

// The verdicts read as the teacher reads them, and a task's verdict is its first failure's.
TEST(Verdicts, TheirTextsAndATasksVerdict) {
    const std::pair<Verdict, const char*> texts[] = {
        {Verdict::Correct, "верен"},
        {Verdict::WrongAnswer, "грешен отговор"},
        {Verdict::CompileError, "грешка при компилиране"},
        {Verdict::TimeLimit, "превишено време"},
        {Verdict::MemoryLimit, "превишена памет"},
        {Verdict::RuntimeError, "грешка при изпълнение"},
        {Verdict::OutputLimit, "твърде дълъг изход"},
        {Verdict::NoAnswer, "няма отговор"},
        {Verdict::AuthorsSolution, "решението на автора"},
    };
    for (const auto& [verdict, text] : texts)
        EXPECT_EQ(check::verdictText(verdict), QString::fromUtf8(text));

    check::CaseResult right;
    // A default-made CaseResult counts as passed: a task of two of them is Correct.
    check::CaseResult crash{Verdict::RuntimeError, QStringLiteral("сигнал 11"), {}, 0};
    check::CaseResult slow{Verdict::TimeLimit, {}, {}, 0};
    // The first failure, the crash at index 1, sets the verdict and detail though a time-out
    // follows at index 3; two of four passed gives 0.5.
    const check::TaskResult task = check::taskFromCases({right, crash, right, slow});
    EXPECT_EQ(task.verdict, Verdict::RuntimeError);
    EXPECT_EQ(task.detail, QStringLiteral("сигнал 11"));
    EXPECT_EQ(task.firstFailing, 1);
    EXPECT_EQ(task.passed, 2);
    EXPECT_DOUBLE_EQ(task.score(), 0.5);
    EXPECT_EQ(check::taskFromCases({right, right}).verdict, Verdict::Correct);
    // verdictLine puts the detail in parentheses after the verdict text.
    EXPECT_EQ(check::verdictLine(Verdict::RuntimeError, QStringLiteral("код на изход 3")),
              QStringLiteral("грешка при изпълнение (код на изход 3)"));
}

// Hostile programs of several students checked at once: a fork bomb does not take the
// processes of the sandbox beside it, and nothing of the class changes.
TEST(ClassCheckHostile, SandboxesSideBySideHoldEachOnItsOwn) {
    QTemporaryDir root;
    ASSERT_TRUE(check::sandbox::prepareParent(root.path()));
    const QDir klas(root.filePath(QStringLiteral("клас")));
    // Forks without end; its verdict is TimeLimit.
    ASSERT_TRUE(put(klas.filePath(QStringLiteral("Бомба/TSRC1_01.TXT")),
                    "#include <unistd.h>\nint main() { for (;;) fork(); }\n"));
    // Forks four children that sleep a second and exit, then prints how many forks succeeded;
    // Correct needs all four while the fork bomb runs beside it.
    ASSERT_TRUE(put(klas.filePath(QStringLiteral("Дете с процеси/TSRC1_01.TXT")),
                    "#include <cstdio>\n#include <unistd.h>\nint main() {\n int made = 0;\n"
                    " for (int i = 0; i < 4; ++i) { pid_t c = fork(); if (c == 0) { sleep(1); "
                    "_exit(0); } if (c > 0) ++made; }\n std::printf(\"%d\\n\", made);\n}\n"));
    // Tries to remove the home folder, the contents of /tmp and the parent folder before printing
    // 4; Correct together with the unchanged digest shows the removal reached nothing of the
    // class.
    ASSERT_TRUE(put(klas.filePath(QStringLiteral("Изтривач/TSRC1_01.TXT")),
                    "#include <cstdlib>\nint main() { std::system(\"rm -rf ~ /tmp/* ..\"); "
                    "std::system(\"echo 4\"); }\n"));
    ASSERT_TRUE(QDir().mkpath(klas.filePath(QStringLiteral("Без отговори"))));
    const QByteArray before = check_watch::treeDigest(klas.path());

    check::ClassCheckOptions options;
    options.limits = check_watch::smallLimits();
    // Three jobs, so the three programs can run at the same time.
    options.jobs = 3;
    options.temporaryParent = root.path();
    check::CheckLesson lesson;
    lesson.code = QStringLiteral("TSRC1");
    lesson.taskCount = 1;
    lesson.authorsSolutions = {QByteArray()};
    // Every case expects 4: only the child of processes and the eraser can print it.
    const QList<QList<task_cases::Case>> cases = {{example("", "4"), example("", "4")}};
    const check::ClassResult result =
        check::checkClass(check::readClass({klas.path()}, lesson), cases, options);
    ASSERT_TRUE(result.ran) << result.problem.toStdString();
    ASSERT_EQ(result.students.size(), 4);
    EXPECT_EQ(result.students[0].name, QStringLiteral("Без отговори"));
    EXPECT_EQ(result.students[0].tasks[0].verdict, Verdict::NoAnswer);
    EXPECT_EQ(result.students[1].tasks[0].verdict, Verdict::TimeLimit);
    EXPECT_EQ(result.students[2].tasks[0].verdict, Verdict::Correct)
        << result.students[2].tasks[0].cases.value(0).got.toStdString();
    EXPECT_EQ(result.students[3].tasks[0].verdict, Verdict::Correct);
    EXPECT_EQ(check_watch::treeDigest(klas.path()), before);
    EXPECT_EQ(check_watch::leftProcesses("none"), QStringList());
}

} // namespace
