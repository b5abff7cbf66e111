// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/check_tab.h"

#include "check/check_report.h"
#include "check/class_reader.h"
#include "check/program_text.h"
#include "platform/whole_file.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>

namespace {

using check::TaskResult;
using check::Verdict;

// The colours of the reports: green all passed, yellow some, red none, grey not the
// student's to judge.
const QColor kAllPassed(0xb7, 0xe1, 0xb0);
const QColor kSomePassed(0xf6, 0xe7, 0xa6);
const QColor kNonePassed(0xf4, 0xb6, 0xb6);
const QColor kNotJudged(0xe0, 0xe0, 0xe0);

// A task counts toward the colours and the "passed of total" title only when all of these hold: it
// has an answer, it is not the author's solution, and it has at least one case.
bool judged(const TaskResult& task) {
    return task.verdict != Verdict::NoAnswer && task.verdict != Verdict::AuthorsSolution &&
           task.total > 0;
}

// The checks run in the same order as judged(). A task with an answer and 5 cases, 3 of them
// passed, shows "3/5". A task with no cases shows "?" rather than "0/0".
QString cellText(const TaskResult& task) {
    if (task.verdict == Verdict::NoAnswer)
        return QStringLiteral("—");
    if (task.verdict == Verdict::AuthorsSolution)
        return QStringLiteral("А");
    if (task.total == 0)
        return QStringLiteral("?");
    return QStringLiteral("%1/%2").arg(task.passed).arg(task.total);
}

// With 5 cases, 5 passed gives green, 2 gives yellow and 0 gives red. A task with 0 cases has
// already returned grey through judged(), so passed == total is never true for an empty task.
QColor cellColour(const TaskResult& task) {
    if (!judged(task))
        return kNotJudged;
    if (task.passed == task.total)
        return kAllPassed;
    return task.passed > 0 ? kSomePassed : kNonePassed;
}

// A verdict's one line; the compiler's message is shown whole beside it, not here.
QString verdictOf(const TaskResult& task) {
    // A compiler message or a detail of several lines would not fit one line of a tooltip or
    // title, so only the verdict's own text is used. caseView shows the compiler message in full.
    if (task.verdict == Verdict::CompileError || task.detail.contains(QLatin1Char('\n')))
        return check::verdictText(task.verdict);
    return check::verdictLine(task.verdict, task.detail);
}

QTableWidgetItem* resultItem(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    // The item can be selected but not edited, so a click makes it the current cell for
    // showDetails without opening an editor.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

QString caseKind(task_cases::Kind kind) {
    return kind == task_cases::Kind::Example ? QStringLiteral("пример от условието")
                                             : QStringLiteral("скрит");
}

// A case's text as it is shown: without the last line's break, and an empty one says so,
// since a blank would look like nothing.
QString shownText(QString text) {
    // Only one line break is removed. "5\n" shows as "5", "5\n\n" keeps one break, and "\n"
    // becomes empty and then shows the placeholder.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.isEmpty() ? QStringLiteral("(празно)") : text;
}

// Origin::None gives an empty string, so showDetails adds no origin line to the title.
QString originText(const check::HandedIn& handedIn) {
    switch (handedIn.origin) {
    case check::HandedIn::Origin::AnswerFile:
        return QStringLiteral("От файла „%1“.").arg(handedIn.file);
    case check::HandedIn::Origin::ExitSummary:
        return QStringLiteral("От обобщението „%1“.").arg(handedIn.file);
    case check::HandedIn::Origin::None:
        break;
    }
    return QString();
}

} // namespace

CheckTab::CheckTab(check::CheckSetup setup, QWidget* parent)
    : QWidget(parent), m_setup(std::move(setup)) {
    // The dialog opens at the first listed folder, or at the current directory when the list is
    // empty.
    chooseFolder = [this] {
        return QFileDialog::getExistingDirectory(this, QStringLiteral("Папка на класа"),
                                                 folders().value(0, QDir::currentPath()));
    };
    chooseReportFile = [this](const QString& suffix) {
        // Any suffix other than "csv" gets the HTML filter.
        const bool csv = suffix == QLatin1String("csv");
        // Beside the program, not among the students' files, unless the teacher says so.
        const QString start = QDir::current().filePath(QStringLiteral("проверка.") + suffix);
        return QFileDialog::getSaveFileName(this, QStringLiteral("Къде да се запишат резултатите"),
                                            start,
                                            csv ? QStringLiteral("Таблица CSV (*.csv)")
                                                : QStringLiteral("Страница HTML (*.html *.htm)"));
    };

    auto* layout = new QVBoxLayout(this);

    auto* folderRow = new QHBoxLayout;
    auto* folderLabel = new QLabel(QStringLiteral("&Папки на класа:"), this);
    folderLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    folderRow->addWidget(folderLabel);
    folderList = new QListWidget(this);
    folderList->setAccessibleName(QStringLiteral("Папки на класа"));
    folderList->setToolTip(QStringLiteral(
        "Папка с по една подпапка за всеки ученик (името ѝ е името на ученика), или папките "
        "на учениците една по една."));
    // The list is capped at about five lines of text so the results table keeps most of the
    // height.
    folderList->setMaximumHeight(folderList->fontMetrics().height() * 5);
    folderLabel->setBuddy(folderList);
    folderRow->addWidget(folderList, 1);
    auto* folderButtons = new QVBoxLayout;
    addFolderButton = new QPushButton(QStringLiteral("Добави папка…"), this);
    addFolderButton->setToolTip(QStringLiteral("Избор на папката на класа или на ученик."));
    clearFoldersButton = new QPushButton(QStringLiteral("Изчисти списъка"), this);
    clearFoldersButton->setToolTip(QStringLiteral("Махане на всички папки от списъка; "
                                                  "самите папки не се променят."));
    folderButtons->addWidget(addFolderButton);
    folderButtons->addWidget(clearFoldersButton);
    folderButtons->addStretch();
    folderRow->addLayout(folderButtons);
    layout->addLayout(folderRow);

    auto* runRow = new QHBoxLayout;
    startButton = new QPushButton(QStringLiteral("Проверка"), this);
    startButton->setToolTip(QStringLiteral(
        "Компилиране и пускане на програмите на учениците с тестовете на задачите, в "
        "изолирана среда. Файловете на учениците не се променят."));
    stopButton = new QPushButton(QStringLiteral("Спиране"), this);
    stopButton->setToolTip(QStringLiteral("Спиране на проверката; резултатите ѝ не се пазят."));
    progressBar = new QProgressBar(this);
    progressBar->setAccessibleName(QStringLiteral("Напредък на проверката"));
    progressBar->setFormat(QStringLiteral("%p%"));
    progressBar->setValue(0);
    runRow->addWidget(startButton);
    runRow->addWidget(stopButton);
    runRow->addWidget(progressBar, 1);
    layout->addLayout(runRow);

    progressLabel = new QLabel(this);
    progressLabel->setAccessibleName(QStringLiteral("Ход на проверката"));
    layout->addWidget(progressLabel);
    statusLabel = new QLabel(this);
    statusLabel->setWordWrap(true);
    statusLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    statusLabel->setAccessibleName(QStringLiteral("Състояние на проверката"));
    layout->addWidget(statusLabel);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    resultTable = new QTableWidget(splitter);
    resultTable->setAccessibleName(QStringLiteral("Резултати: ученици и задачи"));
    resultTable->setToolTip(QStringLiteral(
        "Във всяка клетка: верни случаи от всички. Зелено – всички верни, жълто – част, "
        "червено – нито един, сиво – няма отговор (—) или решението на автора (А). "
        "Щракнете клетка за подробности."));
    resultTable->setSelectionMode(QAbstractItemView::SingleSelection);
    resultTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    resultTable->verticalHeader()->hide();
    resultTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    splitter->addWidget(resultTable);

    auto* details = new QWidget(splitter);
    auto* detailLayout = new QVBoxLayout(details);
    detailLayout->setContentsMargins(0, 0, 0, 0);
    detailTitle = new QLabel(details);
    detailTitle->setWordWrap(true);
    detailTitle->setTextInteractionFlags(Qt::TextSelectableByMouse);
    detailTitle->setAccessibleName(QStringLiteral("Избраната клетка"));
    detailLayout->addWidget(detailTitle);
    auto* texts = new QSplitter(Qt::Horizontal, details);
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    programView = new QPlainTextEdit(texts);
    programView->setAccessibleName(QStringLiteral("Програмата на ученика"));
    caseView = new QPlainTextEdit(texts);
    caseView->setAccessibleName(
        QStringLiteral("Съобщение на компилатора или първият неуспешен случай"));
    for (QPlainTextEdit* view : {programView, caseView}) {
        view->setReadOnly(true);
        view->setFont(fixed);
        view->setLineWrapMode(QPlainTextEdit::NoWrap);
        texts->addWidget(view);
    }
    detailLayout->addWidget(texts, 1);
    splitter->addWidget(details);
    // The table gets three parts of extra height and the details two.
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    layout->addWidget(splitter, 1);

    auto* saveRow = new QHBoxLayout;
    saveRow->addWidget(new QLabel(QStringLiteral("Резултатите:"), this));
    csvButton = new QPushButton(QStringLiteral("Запис в CSV…"), this);
    csvButton->setToolTip(QStringLiteral("Таблица за електронна таблица: ред за всеки ученик "
                                         "и задача."));
    htmlButton = new QPushButton(QStringLiteral("Запис в HTML…"), this);
    htmlButton->setToolTip(QStringLiteral("Една страница за отпечатване: оцветената таблица и "
                                          "подробностите."));
    saveRow->addWidget(csvButton);
    saveRow->addWidget(htmlButton);
    saveRow->addStretch();
    layout->addLayout(saveRow);

    // The reading order: folders, the run, the results, their details, the files.
    QWidget* order[] = {folderList,  addFolderButton, clearFoldersButton, startButton, stopButton,
                        resultTable, programView,     caseView,           csvButton,   htmlButton};
    // Each widget is chained to the next, so Tab follows the array from first to last.
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);

    connect(addFolderButton, &QPushButton::clicked, this, [this] {
        const QString path = chooseFolder();
        if (!path.isEmpty())
            addFolder(path);
    });
    // Only the entries are removed. folders() then returns nothing, and start() refuses until a
    // folder is added.
    connect(clearFoldersButton, &QPushButton::clicked, folderList, &QListWidget::clear);
    connect(startButton, &QPushButton::clicked, this, [this] { start(); });
    connect(stopButton, &QPushButton::clicked, this, &CheckTab::stop);
    connect(resultTable, &QTableWidget::currentCellChanged, this,
            [this](int row, int column) { showDetails(row, column); });
    connect(csvButton, &QPushButton::clicked, this, [this] { saveReport(QStringLiteral("csv")); });
    connect(htmlButton, &QPushButton::clicked, this,
            [this] { saveReport(QStringLiteral("html")); });

    // The page starts idle with no results: stop and both report buttons are off.
    setRunning(false);
    clearResults();
}

// The worker lambda captures this and writes m_outcome under m_lock. The page must not be
// destroyed while it still runs, so the destructor waits for it.
CheckTab::~CheckTab() { stopAndWait(); }

QStringList CheckTab::folders() const {
    QStringList paths;
    for (int i = 0; i < folderList->count(); ++i)
        paths << folderList->item(i)->data(Qt::UserRole).toString();
    return paths;
}

void CheckTab::addFolder(const QString& path) {
    // Relative paths are made absolute and cleaned, so "a/../b" and "b" given from the same
    // directory name one folder, and the second is ignored.
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (folders().contains(clean))
        return;
    auto* item = new QListWidgetItem(QDir::toNativeSeparators(clean), folderList);
    item->setData(Qt::UserRole, clean);
}

bool CheckTab::start() {
    // A second start during a run is refused without touching the status line.
    if (isRunning())
        return false;
    if (!m_setup.problem.isEmpty()) {
        showStatus(QStringLiteral("Проверката не е направена. ") + m_setup.problem, true);
        return false;
    }
    const QStringList paths = folders();
    if (paths.isEmpty()) {
        showStatus(QStringLiteral("Добавете папката на класа с „Добави папка…“."), true);
        return false;
    }
    clearResults();
    // The flag is cleared before the new thread exists, so a stop left over from an earlier run
    // cannot cancel this one.
    m_cancel = false;
    {
        // The flag and the outcome are shared with the worker, so they are reset under the same
        // lock the worker uses.
        std::lock_guard guard(m_lock);
        m_progressPosted = false;
        m_outcome = check::ClassResult();
    }
    showStatus(QStringLiteral("Проверката тече…"), false);
    progressLabel->setText(QStringLiteral("Четене на папките и проверка на изолираната среда…"));
    // Busy until the first case tells how many there are.
    progressBar->setRange(0, 0);

    // The thread gets its own copy, captured by value. A setSetup() during the run therefore does
    // not change the cases or options it uses.
    check::CheckSetup setup = m_setup;
    setup.options.probe = probeSandbox;
    // The worker reads the folders and runs the whole check on its own thread. It passes &m_cancel
    // so checkClass can see a stop, and hands its result back only through m_outcome under the
    // lock.
    m_thread = QThread::create([this, paths, setup] {
        check::ClassResult result = check::checkClass(
            check::readClass(paths, setup.lesson), setup.cases, setup.options,
            [this](const check::Progress& now) { progressFromWorker(now); }, &m_cancel);
        std::lock_guard guard(m_lock);
        m_outcome = std::move(result);
    });
    // A thread that stopAndWait() has already finished still signals its end later: only
    // the end of the newest check counts.
    const int run = ++m_runs;
    // finish() runs on the page's thread once the worker has returned, because the connection's
    // context object is this.
    connect(m_thread, &QThread::finished, this, [this, run] {
        if (run == m_runs)
            finish();
    });
    setRunning(true);
    m_thread->start();
    return true;
}

void CheckTab::stop() {
    if (!isRunning())
        return;
    // This only raises the flag; the thread ends on its own and finish() follows from its finished
    // signal. Disabling the button makes further clicks do nothing while it winds down.
    m_cancel = true;
    stopButton->setEnabled(false);
    progressLabel->setText(QStringLiteral("Спиране…"));
}

void CheckTab::stopAndWait() {
    if (!isRunning())
        return;
    m_cancel = true;
    // This blocks until the worker has returned. finish() then deletes the thread, so isRunning()
    // is false once stopAndWait() returns.
    m_thread->wait();
    finish();
}

// Called on the check's threads after every case: only the newest progress is kept, and
// one call at a time waits for the page's thread.
void CheckTab::progressFromWorker(const check::Progress& now) {
    std::lock_guard guard(m_lock);
    // The newest figures always replace older ones. At most one showProgress is queued at a time,
    // so many fast cases post only one event.
    m_latest = now;
    if (m_progressPosted)
        return;
    m_progressPosted = true;
    // The call is queued so showProgress runs on the page's thread, the only one that may touch
    // the widgets.
    QMetaObject::invokeMethod(this, &CheckTab::showProgress, Qt::QueuedConnection);
}

void CheckTab::showProgress() {
    check::Progress now;
    {
        std::lock_guard guard(m_lock);
        now = m_latest;
        // Clearing the flag under the lock lets the next worker call post again. Anything reported
        // while the widgets are being updated still lands in m_latest and is shown by that next
        // post.
        m_progressPosted = false;
    }
    // A progress event queued before a stop or the end is dropped, so it cannot overwrite the
    // "stopping" text or the finished bar.
    if (!isRunning() || m_cancel)
        return;
    // A range of 0..0 would switch the bar back to busy, so the maximum is at least 1. With cases
    // 0 the range is 0..1.
    progressBar->setRange(0, std::max(1, now.cases));
    progressBar->setValue(now.casesRun);
    progressLabel->setText(check::progressText(now));
}

void CheckTab::finish() {
    // finish() can be reached twice for one run: from stopAndWait() and then from the queued
    // finished signal of the same run. The second call returns here because m_thread is already
    // null.
    if (!m_thread)
        return;
    // The wait ensures the thread function has fully returned before the QThread is deleted, even
    // when finish() is called from the finished signal.
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    check::ClassResult outcome;
    {
        std::lock_guard guard(m_lock);
        // The outcome is moved out and left reset under the lock, so nothing of the old run stays
        // in the shared slot.
        outcome = std::move(m_outcome);
        m_outcome = check::ClassResult();
    }
    progressBar->setRange(0, 1);
    // A completed run shows a full bar and a refused or stopped run an empty one. The range 0..1
    // leaves busy mode.
    progressBar->setValue(outcome.ran ? 1 : 0);
    progressLabel->clear();
    // A stopped run's partial results are dropped. m_result stays as clearResults left it, so the
    // report buttons stay off.
    if (outcome.cancelled) {
        showStatus(QStringLiteral("Проверката е спряна. Резултатите ѝ са непълни и не са "
                                  "показани."),
                   false);
    } else if (!outcome.ran) {
        showStatus(QStringLiteral("Проверката не е направена. ") + outcome.problem, true);
    } else {
        m_result = std::move(outcome);
        // The reports' own first line: the same figures in the window and in the files.
        showStatus(check::summaryTable(m_result).section(QLatin1Char('\n'), 0, 0), false);
        fillTable();
    }
    // This is called after m_result is set, so the report buttons come on only when a run finished
    // whole.
    setRunning(false);
    emit finished();
}

void CheckTab::setRunning(bool running) {
    // The casts give the initializer list a single element type.
    for (QWidget* control :
         {static_cast<QWidget*>(folderList), static_cast<QWidget*>(addFolderButton),
          static_cast<QWidget*>(clearFoldersButton), static_cast<QWidget*>(startButton)})
        control->setEnabled(!running);
    stopButton->setEnabled(running);
    const bool results = !running && m_result.ran;
    csvButton->setEnabled(results);
    htmlButton->setEnabled(results);
}

void CheckTab::clearResults() {
    m_result = check::ClassResult();
    m_columnTasks.clear();
    resultTable->clear();
    resultTable->setRowCount(0);
    resultTable->setColumnCount(0);
    detailTitle->setText(QStringLiteral("Щракнете клетка от таблицата, за да видите програмата "
                                        "и първия неуспешен случай."));
    programView->clear();
    caseView->clear();
    csvButton->setEnabled(false);
    htmlButton->setEnabled(false);
}

void CheckTab::showStatus(const QString& text, bool problem) {
    statusLabel->setText(text);
    // The kind is kept as a dynamic property beside the red colour.
    statusLabel->setProperty("problem", problem);
    statusLabel->setStyleSheet(problem ? QStringLiteral("color: #a00000;") : QString());
}

// Unknown columns give 0, including -1 from currentCellChanged when the table is cleared.
int CheckTab::taskOfColumn(int column) const { return m_columnTasks.value(column, 0); }

void CheckTab::fillTable() {
    QList<int> tasks;
    for (const int t : check::answeredTasks(m_result))
        tasks << t + 1;
    // If tasks 2 and 5 were answered, this gives {0, 2, 5, 0, 0}: the name column, two task
    // columns, then the correct-tasks and cases columns.
    m_columnTasks = QList<int>{0} + tasks + QList<int>{0, 0};
    resultTable->setRowCount(static_cast<int>(m_result.students.size()));
    resultTable->setColumnCount(static_cast<int>(m_columnTasks.size()));
    QStringList headers{QStringLiteral("Ученик")};
    for (int t : tasks)
        headers << QString::number(t);
    headers << QStringLiteral("Верни задачи") << QStringLiteral("Случаи");
    resultTable->setHorizontalHeaderLabels(headers);
    // Task headers get a tooltip, and of the two summary columns only the last one does.
    for (int c = 1; c <= tasks.size(); ++c)
        resultTable->horizontalHeaderItem(c)->setToolTip(
            QStringLiteral("Задача %1").arg(tasks[c - 1]));
    resultTable->horizontalHeaderItem(static_cast<int>(headers.size()) - 1)
        ->setToolTip(QStringLiteral("Верни случаи от всички случаи на задачите в таблицата"));

    for (int row = 0; row < m_result.students.size(); ++row) {
        const check::StudentResult& student = m_result.students[row];
        QTableWidgetItem* name = resultItem(student.name);
        name->setToolTip(student.notes.isEmpty() ? QDir::toNativeSeparators(student.path)
                                                 : student.notes.join(QLatin1Char('\n')));
        resultTable->setItem(row, 0, name);
        // Cases over the tasks in the table: a task nobody answered would only add to the
        // total.
        int correct = 0, passed = 0, total = 0;
        for (int t : tasks) {
            // value() gives a default TaskResult when a student's list is shorter than the task
            // number.
            const TaskResult task = student.tasks.value(t - 1);
            // The bool adds 0 or 1. A task counts as correct only with a Correct verdict and at
            // least one case.
            correct += task.verdict == Verdict::Correct && task.total > 0;
            passed += task.passed;
            total += task.total;
        }
        for (int c = 1; c <= tasks.size(); ++c) {
            const int t = tasks[c - 1];
            const TaskResult task = student.tasks.value(t - 1);
            QTableWidgetItem* item = resultItem(cellText(task));
            item->setTextAlignment(Qt::AlignCenter);
            item->setBackground(cellColour(task));
            // Dark text on the light colours whatever the desktop's theme.
            item->setForeground(QColor(Qt::black));
            const QString said = QStringLiteral("Задача %1: %2").arg(t).arg(verdictOf(task));
            item->setToolTip(said);
            // A screen reader gets the verdict and the cell text, not only the colour.
            item->setData(Qt::AccessibleTextRole, said + QStringLiteral(", ") + cellText(task));
            resultTable->setItem(row, c, item);
        }
        QTableWidgetItem* correctItem = resultItem(QString::number(correct));
        QTableWidgetItem* casesItem = resultItem(QStringLiteral("%1/%2").arg(passed).arg(total));
        for (QTableWidgetItem* item : {correctItem, casesItem})
            item->setTextAlignment(Qt::AlignCenter);
        // The summary columns follow the task columns at tasks.size() + 1 and + 2, matching the
        // two trailing zeros in m_columnTasks.
        resultTable->setItem(row, static_cast<int>(tasks.size()) + 1, correctItem);
        resultTable->setItem(row, static_cast<int>(tasks.size()) + 2, casesItem);
    }
    // With no answered task the table has only the name and summary columns. The note is appended
    // to the status finish() has just set.
    if (tasks.isEmpty())
        showStatus(statusLabel->text() +
                       QStringLiteral(" Няма нито един отговор в дадените папки."),
                   false);
}

void CheckTab::showDetails(int row, int column) {
    // Row -1 comes when the table is cleared or loses its current cell. Both views are emptied,
    // but the title stays as it is.
    if (row < 0 || row >= m_result.students.size()) {
        programView->clear();
        caseView->clear();
        return;
    }
    const check::StudentResult& student = m_result.students[row];
    const int t = taskOfColumn(column);
    // The name and summary columns map to task 0 and show the student's folder and notes instead
    // of a task.
    if (t == 0) {
        detailTitle->setText(QStringLiteral("%1 – папка „%2“")
                                 .arg(student.name, QDir::toNativeSeparators(student.path)));
        programView->clear();
        caseView->setPlainText(student.notes.isEmpty()
                                   ? QStringLiteral("Няма бележки за тази папка.")
                                   : student.notes.join(QLatin1Char('\n')));
        return;
    }
    const TaskResult task = student.tasks.value(t - 1);
    // The handed-in file is looked up by the same 0-based index as the result.
    const check::HandedIn handedIn = student.handedIn.value(t - 1);
    QString title =
        QStringLiteral("%1, задача %2: %3").arg(student.name).arg(t).arg(verdictOf(task));
    if (judged(task))
        title += QStringLiteral(" – %1 от %2 случая").arg(task.passed).arg(task.total);
    const QString origin = originText(handedIn);
    if (!origin.isEmpty())
        title += QStringLiteral("\n") + origin;
    if (!handedIn.note.isEmpty())
        title += QStringLiteral(" ") + handedIn.note;
    detailTitle->setText(title);
    // With nothing handed in the view stays empty; an absent program is not decoded.
    programView->setPlainText(handedIn.origin == check::HandedIn::Origin::None
                                  ? QString()
                                  : check::decodeText(handedIn.program, check::kAnswerEncoding));

    QString text;
    if (task.verdict == Verdict::NoAnswer) {
        text = QStringLiteral("Няма отговор по тази задача.");
    } else if (task.verdict == Verdict::AuthorsSolution) {
        text = QStringLiteral("Предадено е решението на автора, без промяна: не се брои като "
                              "решение на ученика.");
    } else if (task.verdict == Verdict::CompileError) {
        text = QStringLiteral("Съобщение на компилатора:\n") + task.detail;
    } else if (task.firstFailing >= 0 && task.firstFailing < task.cases.size()) {
        const check::CaseResult& failed = task.cases[task.firstFailing];
        // The case text comes from m_setup as it is now, not from the copy the run used. value()
        // gives an empty Case when the task or case is missing.
        const task_cases::Case testCase = m_setup.cases.value(t - 1).value(task.firstFailing);
        QString kind = caseKind(testCase.kind);
        if (!testCase.note.isEmpty())
            kind += QStringLiteral(", ") + testCase.note;
        // Numbers are shown from 1: firstFailing 2 with 7 cases reads "3 от 7".
        text = QStringLiteral("Първи неуспешен случай: %1 от %2 (%3)\nПрисъда: %4\n\n"
                              "Вход:\n%5\n\nОчаквано:\n%6\n\nПолучено:\n%7")
                   .arg(task.firstFailing + 1)
                   .arg(task.total)
                   .arg(kind, check::verdictLine(failed.verdict, failed.detail),
                        shownText(testCase.input), shownText(testCase.expected),
                        shownText(failed.got));
    } else if (task.total == 0) {
        text = task.detail;
    } else {
        text = QStringLiteral("Всичките %1 случая са верни.").arg(task.total);
    }
    caseView->setPlainText(text);
}

bool CheckTab::saveReport(const QString& suffix) {
    // Saving is refused before any dialog when no complete result is held.
    if (!m_result.ran)
        return false;
    const QString path = chooseReportFile(suffix);
    // An empty path means the dialog was cancelled, and nothing is written or reported.
    if (path.isEmpty())
        return false;
    const bool csv = suffix == QLatin1String("csv");
    // The report bytes are built only after a path has been chosen.
    const QByteArray bytes = csv ? check::csvReport(m_result) : check::htmlReport(m_result);
    const QString reason = saveWholeFile(path, bytes);
    if (!reason.isEmpty()) {
        showStatus(
            QStringLiteral("„%1“ не е записан: %2").arg(QDir::toNativeSeparators(path), reason),
            true);
        return false;
    }
    showStatus(QStringLiteral("Записан е „%1“.").arg(QDir::toNativeSeparators(path)), false);
    return true;
}
