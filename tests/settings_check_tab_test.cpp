// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window's page "Проверка" driven as the teacher drives it, on a class of two
// students and two tasks: the table's scores and colours, the details of a cell, the CSV
// file and the HTML page with the same figures, stopping a check, closing the window
// during one, and a sandbox that cannot start.

#include "content/lesson_facts.h"
#include "platform/text_file.h"
#include "settings/check_tab.h"
#include "settings/settings_window.h"
#include "tests/support/check_watch.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using check_watch::cp1251;
using check_watch::put;

// A right answer to task 1: it prints twice what it reads, so all three example cases (1, 5 and
// -3) pass and its cell must show 3/3 in green.
const QString kDoubling = QStringLiteral("#include <iostream>\r\nint main() {\r\n    long n;\r\n"
                                         "    std::cin >> n;\r\n    std::cout << 2 * n;\r\n}");
// Right but for 0, where it says something else than the task wants.
const QString kDivision =
    QStringLiteral("#include <iostream>\r\nint main() {\r\n    int n;\r\n    std::cin >> n;\r\n"
                   "    if (n == 0) std::cout << \"безкрайност\";\r\n"
                   "    else std::cout << 10 / n;\r\n}");
// It uses a name that is never declared, so it cannot compile; the second student's task 1 scores
// 0 of 3 in red, and the details show the compiler's message instead of a case.
const QString kUndeclared = QStringLiteral("int main() {\r\n    return x;\r\n}");
// The same bytes as the task 2 entry of authorsSolutions in setup(). The second student's task 2
// file is written with exactly these bytes, and the test expects that cell to show "А" in grey and
// to add nothing to the totals.
const QByteArray kSolution = "\r\n#include <iostream>\r\nint main() {\r\n    return 0;\r\n}";

// Builds an example case with an empty second field; both strings are read as UTF-8, so Cyrillic
// expected text such as task 2's answer for 0 stays intact.
task_cases::Case example(const char* input, const char* expected) {
    return {task_cases::Kind::Example, QString(), QString::fromUtf8(input),
            QString::fromUtf8(expected)};
}

// The expected cell backgrounds, compared exactly by RGB: green when every case passes, yellow
// when some do, red when none do, grey for the author's own solution.
const QColor kGreen(0xb7, 0xe1, 0xb0);
const QColor kYellow(0xf6, 0xe7, 0xa6);
const QColor kRed(0xf4, 0xb6, 0xb6);
const QColor kGrey(0xe0, 0xe0, 0xe0);

// A spreadsheet's reading of the CSV file: fields in quotes may hold ";", quotes and breaks.
QList<QStringList> csvRows(const QString& text) {
    // Walks the text one character at a time with a quoted flag. Inside quotes, a doubled quote
    // adds one quote and a single quote ends the quoting. Outside quotes, ";" closes a field and
    // CRLF closes a field and a row. A bare "\n" or "\r" outside quotes stays in the field. A row
    // is only added when its CRLF is read, so text after the last CRLF is dropped. For example,
    // a;"b""c";"d;e" followed by CRLF gives one row: a, b"c, d;e.
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"')
                field += text[++i];
            else if (c == u'"')
                quoted = false;
            else
                field += c;
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u';') {
            row << field;
            field.clear();
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            row << field;
            rows << row;
            row.clear();
            field.clear();
            ++i;
        } else {
            field += c;
        }
    }
    return rows;
}

// Python's HTML parser reads the page: every element that needs an end has it, in order,
// and the cells of the first table's body come back as text.
const char* const kPageReader = R"(
import json, sys
from html.parser import HTMLParser
VOID = {"meta", "br", "hr", "img", "input", "link"}
class Page(HTMLParser):
    def __init__(self):
        super().__init__()
        self.stack, self.problems, self.rows, self.tables = [], [], [], 0
        self.cell = None
    def handle_starttag(self, tag, attrs):
        if tag in VOID: return
        self.stack.append(tag)
        if tag == "table": self.tables += 1
        if self.tables == 1 and "tbody" in self.stack:
            if tag == "tr": self.rows.append([])
            if tag == "td": self.cell = ""
    def handle_endtag(self, tag):
        if tag in VOID: return
        if not self.stack or self.stack[-1] != tag:
            self.problems.append("unexpected </%s> in %s" % (tag, self.stack)); return
        self.stack.pop()
        if tag == "td" and self.cell is not None:
            self.rows[-1].append(self.cell.strip()); self.cell = None
    def handle_data(self, data):
        if self.cell is not None: self.cell += data
page = Page()
page.feed(sys.stdin.buffer.read().decode("utf-8"))
page.close()
if page.stack: page.problems.append("not closed: %s" % page.stack)
print(json.dumps({"problems": page.problems, "rows": page.rows, "tables": page.tables}))
)";

// root holds everything a test writes: the class folder (klas), the folder of endless programs
// (loops), and the CSV and HTML reports. All of it goes when the QTemporaryDir is destroyed.
struct CheckTabTest : testing::Test {
    QTemporaryDir root;
    QString klas;
    QString loops;

    void SetUp() override {
        // The check's own folder goes here: as root, the sandbox's user passes through it.
        ASSERT_TRUE(check::sandbox::prepareParent(root.path()));
        // The class folder has one subfolder per student, and each answer file is named after the
        // lesson code and the task number. The first student's task 1 file starts with the task's
        // text before the program, and the test still expects 3/3 for it. So the check has to find
        // the program after that header.
        klas = root.filePath(QStringLiteral("9б клас"));
        const QDir dir(klas);
        ASSERT_TRUE(put(dir.filePath(QStringLiteral("Ана Иванова/TSRC1_01.TXT")),
                        cp1251(QStringLiteral("Условие на задачата:\r\n\r\nУдвоете числото.\r\n"
                                              "Представено решение:\r\n") +
                               kDoubling)));
        ASSERT_TRUE(
            put(dir.filePath(QStringLiteral("Ана Иванова/TSRC1_02.TXT")), cp1251(kDivision)));
        ASSERT_TRUE(
            put(dir.filePath(QStringLiteral("Борис Петров/TSRC1_01.TXT")), cp1251(kUndeclared)));
        // Written as raw bytes, without cp1251, so the file keeps exactly the bytes of kSolution.
        ASSERT_TRUE(put(dir.filePath(QStringLiteral("Борис Петров/TSRC1_02.TXT")), kSolution));

        // Two programs that never end: one loops idle, and one counts in a volatile variable, so
        // the compiler must keep every increment. The stop and close tests need a check that is
        // still running when they act.
        loops = root.filePath(QStringLiteral("Цикли"));
        ASSERT_TRUE(put(QDir(loops).filePath(QStringLiteral("TSRC1_01.TXT")),
                        "int main() { for (;;) {} }"));
        ASSERT_TRUE(put(QDir(loops).filePath(QStringLiteral("TSRC1_02.TXT")),
                        "int main() { volatile long i = 0; for (;;) ++i; }"));
    }

    // Task 1 has no author's solution, task 2 has kSolution, and task 3 has none. Each list in
    // cases belongs to the task of the same position. Task 2's third case expects a message for 0
    // that kDivision does not print, so that answer gets 2 of 3. With jobs set to 1, as the stop
    // and close tests do, the endless programs run one after the other.
    check::CheckSetup setup(int jobs = 2) const {
        check::CheckSetup setup;
        setup.lesson.code = QStringLiteral("TSRC1");
        // Nobody answers task 3: it gets no column and adds nothing to the totals.
        setup.lesson.taskCount = 3;
        setup.lesson.authorsSolutions = {QByteArray(), kSolution, QByteArray()};
        setup.cases = {
            {example("1\n", "2"), example("5\n", "10"), example("-3\n", "-6")},
            {example("2\n", "5"), example("5\n", "2"), example("0\n", "деление на нула")},
            {example("", "")},
        };
        setup.options.limits = check_watch::smallLimits();
        setup.options.jobs = jobs;
        setup.options.temporaryParent = root.path();
        return setup;
    }

    static void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // A failed ASSERT here only returns from this helper, and the calling test goes on. Scrolling
    // first puts the item's rectangle inside the viewport, so a click at its centre selects that
    // cell the way a mouse user would.
    static void clickCell(QTableWidget* table, int row, int column) {
        QTableWidgetItem* item = table->item(row, column);
        ASSERT_NE(item, nullptr) << row << ", " << column;
        table->scrollToItem(item);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          table->visualItemRect(item).center());
    }

    // Starts the check with the start button and waits for its end.
    static void runToEnd(CheckTab& tab) {
        // The spy exists before the click, so a finished signal sent right after the start is
        // still counted.
        QSignalSpy finished(&tab, &CheckTab::finished);
        click(tab.startButton);
        ASSERT_TRUE(tab.isRunning()) << tab.statusLabel->text().toStdString();
        ASSERT_TRUE(finished.wait(180000));
        EXPECT_FALSE(tab.isRunning());
    }

    // Waits until the check has run at least one case, as the progress bar shows it.
    static bool someCaseRan(CheckTab& tab) {
        // qWaitFor polls the progress bar for up to 60 s and gives false if no case has run by
        // then.
        return QTest::qWaitFor([&] { return tab.progressBar->value() > 0; }, 60000);
    }
};

TEST_F(CheckTabTest, TheTableShowsEachStudentsScoresInColourAndTheFilesTheSameFigures) {
    // The digest taken before the run is compared after it, to show that the check changes nothing
    // in the class folder.
    const QByteArray before = check_watch::treeDigest(klas);
    CheckTab tab(setup());
    tab.resize(1000, 700);
    tab.show();
    // Replaces the folder chooser with a function that returns the class folder, so clicking the
    // button adds it directly. The tab stores the path after QDir::cleanPath.
    tab.chooseFolder = [&] { return klas; };
    click(tab.addFolderButton);
    ASSERT_EQ(tab.folders(), QStringList{QDir::cleanPath(klas)});
    EXPECT_FALSE(tab.csvButton->isEnabled());
    runToEnd(tab);
    ASSERT_TRUE(tab.result().ran) << tab.statusLabel->text().toStdString();
    EXPECT_EQ(check_watch::treeDigest(klas), before);
    EXPECT_EQ(check_watch::leftProcesses("none"), QStringList());
    // Four files but three programs: the author's solution is not counted as a student's program.
    EXPECT_TRUE(
        tab.statusLabel->text().startsWith(QStringLiteral("Проверени: 2 ученици, 3 програми")))
        << tab.statusLabel->text().toStdString();
    EXPECT_EQ(tab.progressLabel->text(), QString());

    // Name, the two tasks, the tasks right, the cases right.
    QTableWidget* table = tab.resultTable;
    ASSERT_EQ(table->rowCount(), 2);
    // The columns are the name, task 1, task 2, tasks right and cases right. Task 3 gets no
    // column. taskOfColumn gives 0 for any column that is not a task.
    ASSERT_EQ(table->columnCount(), 5);
    EXPECT_EQ(tab.taskOfColumn(1), 1);
    EXPECT_EQ(tab.taskOfColumn(2), 2);
    EXPECT_EQ(tab.taskOfColumn(3), 0);
    struct Expected {
        int row;
        int column;
        const char* text;
        QColor colour;
    };
    const Expected cells[] = {
        {0, 1, "3/3", kGreen},  // doubles every number
        {0, 2, "2/3", kYellow}, // wrong for 0
        {1, 1, "0/3", kRed},    // does not compile
        {1, 2, "А", kGrey},     // the authors' solution, not counted
    };
    for (const Expected& cell : cells) {
        QTableWidgetItem* item = table->item(cell.row, cell.column);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(), QString::fromUtf8(cell.text)) << cell.row << ", " << cell.column;
        EXPECT_EQ(item->background().color(), cell.colour)
            << cell.row << ", " << cell.column << ": "
            << item->background().color().name().toStdString();
        EXPECT_FALSE(item->data(Qt::AccessibleTextRole).toString().isEmpty());
    }
    EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("Ана Иванова"));
    EXPECT_EQ(table->item(1, 0)->text(), QStringLiteral("Борис Петров"));
    // The totals for each student. The first student has one task fully right and 3+2 = 5 of 6
    // cases. The second has 0 of 6. In both rows 6 = 3+3, the cases of tasks 1 and 2; task 3's
    // single case is not added.
    EXPECT_EQ(table->item(0, 3)->text(), QStringLiteral("1"));
    EXPECT_EQ(table->item(0, 4)->text(), QStringLiteral("5/6"));
    EXPECT_EQ(table->item(1, 3)->text(), QStringLiteral("0"));
    EXPECT_EQ(table->item(1, 4)->text(), QStringLiteral("0/6"));
    EXPECT_EQ(table->item(1, 1)->toolTip(), QStringLiteral("Задача 1: грешка при компилиране"));

    // The failing case of Ana's second task, with the program and what it printed.
    clickCell(table, 0, 2);
    EXPECT_TRUE(tab.detailTitle->text().startsWith(
        QStringLiteral("Ана Иванова, задача 2: грешен отговор – 2 от 3 случая")))
        << tab.detailTitle->text().toStdString();
    EXPECT_TRUE(tab.detailTitle->text().contains(QStringLiteral("„TSRC1_02.TXT“")));
    EXPECT_TRUE(tab.programView->toPlainText().contains(QStringLiteral("\"безкрайност\"")));
    // The failing case is the third one, with input 0. The text lists the verdict, the input, the
    // expected output and what the program printed, in that order.
    EXPECT_EQ(tab.caseView->toPlainText(),
              QStringLiteral("Първи неуспешен случай: 3 от 3 (пример от условието)\n"
                             "Присъда: грешен отговор\n\nВход:\n0\n\nОчаквано:\n"
                             "деление на нула\n\nПолучено:\nбезкрайност"));
    // Boris's first task: the compiler's message instead of a case.
    clickCell(table, 1, 1);
    EXPECT_TRUE(
        tab.caseView->toPlainText().startsWith(QStringLiteral("Съобщение на компилатора:\n")));
    EXPECT_TRUE(tab.caseView->toPlainText().contains(QStringLiteral("error")))
        << tab.caseView->toPlainText().toStdString();
    EXPECT_TRUE(tab.programView->toPlainText().contains(QStringLiteral("return x;")));
    clickCell(table, 1, 2);
    EXPECT_TRUE(tab.caseView->toPlainText().contains(QStringLiteral("решението на автора")));
    clickCell(table, 0, 1);
    EXPECT_EQ(tab.caseView->toPlainText(), QStringLiteral("Всичките 3 случая са верни."));
    EXPECT_TRUE(tab.detailTitle->text().contains(QStringLiteral("верен")));

    // The CSV file: a byte order mark, then each cell's figures.
    tab.chooseReportFile = [&](const QString& suffix) {
        return root.filePath(QStringLiteral("резултати.") + suffix);
    };
    ASSERT_TRUE(tab.csvButton->isEnabled());
    click(tab.csvButton);
    EXPECT_EQ(tab.statusLabel->text(),
              QStringLiteral("Записан е „%1“.")
                  .arg(QDir::toNativeSeparators(root.filePath(QStringLiteral("резултати.csv")))));
    QFile csvFile(root.filePath(QStringLiteral("резултати.csv")));
    ASSERT_TRUE(csvFile.open(QIODevice::ReadOnly));
    const QByteArray csv = csvFile.readAll();
    // EF BB BF is the UTF-8 byte order mark; it is skipped before parsing.
    ASSERT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
    const QList<QStringList> rows = csvRows(QString::fromUtf8(csv.mid(3)));
    // One header row plus 2 students × 3 tasks = 7. Task 3 gets a row for each student even though
    // nobody answered it.
    ASSERT_EQ(rows.size(), 1 + 2 * 3);
    for (const QStringList& row : rows.mid(1)) {
        // Fields 0 to 4 are used here: the name, the task number, the verdict, the cases right and
        // the cases in all.
        ASSERT_EQ(row.size(), 8) << row.join('|').toStdString();
        const int student = row[0] == QStringLiteral("Ана Иванова") ? 0 : 1;
        int column = 1;
        // Looks for the table column of the row's task. If none is found, as for task 3, the row
        // must say there is no answer.
        while (column < table->columnCount() && tab.taskOfColumn(column) != row[1].toInt())
            ++column;
        if (column == table->columnCount()) {
            EXPECT_EQ(row[2], QStringLiteral("няма отговор")) << row.join('|').toStdString();
            continue;
        }
        const QString shown = table->item(student, column)->text();
        if (row[2] == QStringLiteral("решението на автора"))
            EXPECT_EQ(shown, QStringLiteral("А"));
        else
            EXPECT_EQ(shown, row[3] + u'/' + row[4]) << row.join('|').toStdString();
    }

    // The HTML page: well formed for a browser, a row per student with the same scores.
    click(tab.htmlButton);
    QFile htmlFile(root.filePath(QStringLiteral("резултати.html")));
    ASSERT_TRUE(htmlFile.open(QIODevice::ReadOnly));
    QProcess python;
    // The HTML is checked by Python's own HTML parser, fed through stdin, so python3 must be on
    // the PATH.
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromUtf8(kPageReader)});
    ASSERT_TRUE(python.waitForStarted()) << "python3 is needed to read the page";
    python.write(htmlFile.readAll());
    python.closeWriteChannel();
    ASSERT_TRUE(python.waitForFinished(60000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QJsonObject page = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    EXPECT_EQ(page[QStringLiteral("problems")].toArray(), QJsonArray());
    EXPECT_GE(page[QStringLiteral("tables")].toInt(), 3); // the summary and one per student
    const QJsonArray pageRows = page[QStringLiteral("rows")].toArray();
    ASSERT_EQ(pageRows.size(), 2);
    for (int row = 0; row < 2; ++row) {
        const QJsonArray cellsOfRow = pageRows[row].toArray();
        // The page's summary has four cells per student: the name, task 1, task 2 and tasks right.
        // It has no cases column.
        ASSERT_EQ(cellsOfRow.size(), 4);
        EXPECT_EQ(cellsOfRow[0].toString(), table->item(row, 0)->text());
        EXPECT_EQ(cellsOfRow[3].toString(), table->item(row, 3)->text());
    }
    // In per cent on the page.
    EXPECT_EQ(pageRows[0].toArray()[1].toString(), QStringLiteral("100"));
    EXPECT_EQ(pageRows[0].toArray()[2].toString(), QStringLiteral("67"));
    EXPECT_EQ(pageRows[1].toArray()[2].toString(), QStringLiteral("А"));
}

TEST_F(CheckTabTest, StopStopsTheRunningProgramsAndShowsNothingHalfDone) {
    // One job on the loops folder: the first endless program keeps the check busy until the stop.
    CheckTab tab(setup(1));
    tab.addFolder(loops);
    QSignalSpy finished(&tab, &CheckTab::finished);
    click(tab.startButton);
    ASSERT_TRUE(tab.isRunning());
    EXPECT_FALSE(tab.startButton->isEnabled());
    EXPECT_FALSE(tab.addFolderButton->isEnabled());
    ASSERT_TRUE(tab.stopButton->isEnabled());
    ASSERT_TRUE(someCaseRan(tab)) << tab.statusLabel->text().toStdString();
    // Cases have run, but the progress shows 0 of 2 programs done, because the first program never
    // finishes.
    EXPECT_TRUE(tab.progressLabel->text().startsWith(QStringLiteral("Програми: 0 от 2, случаи: ")))
        << tab.progressLabel->text().toStdString();
    click(tab.stopButton);
    ASSERT_TRUE(finished.wait(60000));
    EXPECT_FALSE(tab.isRunning());
    EXPECT_FALSE(tab.result().ran);
    // After a stop, no partial results are shown: no rows, ran is false, and no CSV can be saved.
    EXPECT_EQ(tab.resultTable->rowCount(), 0);
    EXPECT_TRUE(tab.statusLabel->text().startsWith(QStringLiteral("Проверката е спряна.")))
        << tab.statusLabel->text().toStdString();
    EXPECT_FALSE(tab.csvButton->isEnabled());
    EXPECT_TRUE(tab.startButton->isEnabled());
    EXPECT_FALSE(tab.stopButton->isEnabled());
    EXPECT_EQ(check_watch::leftProcesses("none"), QStringList());
}

TEST_F(CheckTabTest, ClosingTheWindowDuringACheckStopsIt) {
    // The window starts with the built-in lesson; setSetup then replaces it with this fixture's
    // setup and one job.
    SettingsWindow window(builtInLesson());
    window.checkTab->setSetup(setup(1));
    window.checkTab->addFolder(loops);
    window.show();
    QSignalSpy finished(window.checkTab, &CheckTab::finished);
    ASSERT_TRUE(window.checkTab->start());
    ASSERT_TRUE(someCaseRan(*window.checkTab));
    // close() returns true, and by then the check has stopped and finished has been sent exactly
    // once.
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.checkTab->isRunning());
    EXPECT_EQ(finished.size(), 1);
    EXPECT_EQ(check_watch::leftProcesses("none"), QStringList());
}

TEST_F(CheckTabTest, ASandboxThatCannotStartIsNamedAndNothingRuns) {
    const QString reason =
        QStringLiteral("Липсва програмата bwrap (пакетът bubblewrap), без която програмите на "
                       "учениците не могат да се пуснат безопасно.");
    // The sandbox probe is replaced by a function that counts its calls and always reports the
    // sandbox as unavailable with the given reason.
    CheckTab tab(setup());
    int probes = 0;
    tab.probeSandbox = [&] {
        ++probes;
        return check::sandbox::Availability{false, reason};
    };
    // No folder yet: said, and nothing starts.
    EXPECT_FALSE(tab.start());
    EXPECT_EQ(tab.statusLabel->text(),
              QStringLiteral("Добавете папката на класа с „Добави папка…“."));
    EXPECT_EQ(probes, 0);

    tab.addFolder(klas);
    // The tab still reports running right after the click and then finishes. The probe is called
    // exactly once, and nothing is counted or shown.
    runToEnd(tab);
    EXPECT_EQ(probes, 1);
    EXPECT_EQ(tab.statusLabel->text(), QStringLiteral("Проверката не е направена. ") + reason);
    // The label carries a true "problem" property while it shows this refusal.
    EXPECT_TRUE(tab.statusLabel->property("problem").toBool());
    EXPECT_FALSE(tab.result().ran);
    EXPECT_EQ(tab.result().casesRun, 0);
    EXPECT_EQ(tab.result().programs, 0);
    EXPECT_EQ(tab.resultTable->rowCount(), 0);
    EXPECT_EQ(tab.progressBar->value(), 0);
    EXPECT_FALSE(tab.csvButton->isEnabled());
    EXPECT_FALSE(tab.htmlButton->isEnabled());

    // Cases that could not be read stop the check before anything else.
    check::CheckSetup broken = setup();
    broken.problem = QStringLiteral("Тестовете на задача 2 не могат да се прочетат: ред 3.");
    tab.setSetup(broken);
    EXPECT_FALSE(tab.start());
    EXPECT_EQ(tab.statusLabel->text(),
              QStringLiteral("Проверката не е направена. ") + broken.problem);
}

TEST_F(CheckTabTest, AClassWithoutAnswersIsListedAndSaysSo) {
    // Two student folders with no files in them.
    const QString empty = root.filePath(QStringLiteral("Празен клас"));
    for (const char* name : {"Ана", "Борис"})
        ASSERT_TRUE(QDir(empty).mkpath(QString::fromUtf8(name)));
    CheckTab tab(setup());
    tab.addFolder(empty);
    runToEnd(tab);
    ASSERT_TRUE(tab.result().ran) << tab.statusLabel->text().toStdString();
    EXPECT_TRUE(tab.statusLabel->text().endsWith(
        QStringLiteral(" Няма нито един отговор в дадените папки.")))
        << tab.statusLabel->text().toStdString();
    // The names, the tasks right and the cases: no task has a column.
    ASSERT_EQ(tab.resultTable->rowCount(), 2);
    // The name, tasks right and cases right; no task has a column, and an empty total reads 0/0.
    ASSERT_EQ(tab.resultTable->columnCount(), 3);
    EXPECT_EQ(tab.resultTable->item(1, 0)->text(), QStringLiteral("Борис"));
    EXPECT_EQ(tab.resultTable->item(1, 2)->text(), QStringLiteral("0/0"));
}

TEST_F(CheckTabTest, TheWindowsPageIsNamedAndReadInOrder) {
    SettingsWindow window(builtInLesson());
    window.resize(1120, 760);
    window.show();
    const int index = window.tabs->indexOf(window.checkTab);
    ASSERT_GE(index, 0);
    EXPECT_EQ(window.tabs->tabText(index), QStringLiteral("Проверка"));
    window.tabs->setCurrentIndex(index);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    CheckTab& tab = *window.checkTab;

    int inputs = 0;
    for (QWidget* w : tab.findChildren<QWidget*>()) {
        // Counts the visible buttons, item views, text views and progress bars. Each one must have
        // an accessible name, and push buttons must also have a tooltip. Qt's internal "qt_"
        // widgets, headers and the table's corner button are skipped.
        const bool input = qobject_cast<QAbstractButton*>(w) ||
                           qobject_cast<QAbstractItemView*>(w) ||
                           qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QProgressBar*>(w);
        // A table's headers and corner belong to the table.
        if (!input || !w->isVisibleTo(&tab) || w->objectName().startsWith("qt_") ||
            qobject_cast<QHeaderView*>(w) || w->inherits("QTableCornerButton"))
            continue;
        ++inputs;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(face, nullptr);
        EXPECT_FALSE(face->text(QAccessible::Name).trimmed().isEmpty())
            << "unnamed " << w->metaObject()->className();
        if (qobject_cast<QPushButton*>(w)) {
            EXPECT_FALSE(w->toolTip().isEmpty()) << w->metaObject()->className();
        }
    }
    EXPECT_GE(inputs, 11);

    // Tab goes from the folders through the run and the results to the files.
    const QList<QWidget*> order{tab.folderList,  tab.addFolderButton, tab.clearFoldersButton,
                                tab.startButton, tab.stopButton,      tab.resultTable,
                                tab.programView, tab.caseView,        tab.csvButton,
                                tab.htmlButton};
    // From each widget, the focus chain is followed past widgets that take no Tab focus, and the
    // next one reached must be the next in the list. If the chain comes back to the starting
    // widget, the walk stops, so it cannot loop forever.
    for (qsizetype i = 0; i + 1 < order.size(); ++i) {
        QWidget* next = order[i]->nextInFocusChain();
        while (next != order[i + 1] && next != order[i] && !(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        EXPECT_EQ(next, order[i + 1]) << i;
    }
}

} // namespace
