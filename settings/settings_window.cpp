// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_window.h"

#include "content/configuration_check.h"
#include "settings/check_tab.h"
#include "settings/configuration_file.h"
#include "settings/number_text.h"
#include "ui/message_box.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <limits>

namespace {

// Both letter cases of the extension are matched, and a second filter lets the teacher pick any
// file.
const QString kFileFilter = QStringLiteral("Настройки на урок (*.VFG *.vfg);;Всички файлове (*)");
const QString kQuestionTitle = QStringLiteral("Настройка на урок");

// With only `ItemIsEnabled`, the cell can be neither edited nor selected. These cells hold the
// lesson's own text or values that `showDerived` writes.
QTableWidgetItem* fixedItem(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

} // namespace

// Every control must exist before `setRequest` runs, because it writes into each of them. The file
// row's line edit is created late, in `buildFileRow`, but the dialog lambdas below read it only
// when a button is clicked.
SettingsWindow::SettingsWindow(const LessonFacts& lesson, QWidget* parent)
    : QMainWindow(parent), m_lesson(lesson), m_request(defaultRequest(lesson)) {
    setWindowTitle(QStringLiteral("Настройка на урок %1 – „%2“").arg(lesson.code, lesson.topic));

    // Kept in `std::function` members so that code other than a dialog can supply the path. Each
    // dialog starts from the path in the file field.
    chooseFileToOpen = [this] {
        return QFileDialog::getOpenFileName(this, QStringLiteral("Отвори файл с настройки"),
                                            fileEdit->text(), kFileFilter);
    };
    chooseFileToSave = [this] {
        return QFileDialog::getSaveFileName(this, QStringLiteral("Къде да се запише"),
                                            fileEdit->text(), kFileFilter);
    };

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);

    auto* presets = new QHBoxLayout;
    presets->addWidget(new QLabel(QStringLiteral("Набори:"), central));
    openPresetButton = new QPushButton(QStringLiteral("Урокът, както е направен"), central);
    classroomPresetButton = new QPushButton(QStringLiteral("Урок в клас"), central);
    closedPresetButton = new QPushButton(QStringLiteral("Всичко затворено"), central);
    openPresetButton->setToolTip(QStringLiteral("Всички ключове, които урокът използва; "
                                                "времената на урока."));
    classroomPresetButton->setToolTip(QStringLiteral(
        "Ключовете на урока и времена, в които ученикът може да работи: поне 5 минути, "
        "подсказката след една трета от времето."));
    closedPresetButton->setToolTip(QStringLiteral("Всички ключове изключени."));
    for (QPushButton* button : {openPresetButton, classroomPresetButton, closedPresetButton})
        presets->addWidget(button);
    presets->addStretch();
    layout->addLayout(presets);
    // Each preset button goes through `applyPresetButton`, which changes only what the preset sets
    // and then refills every control.
    connect(openPresetButton, &QPushButton::clicked, this,
            [this] { applyPresetButton(Preset::Open); });
    connect(classroomPresetButton, &QPushButton::clicked, this,
            [this] { applyPresetButton(Preset::Classroom); });
    connect(closedPresetButton, &QPushButton::clicked, this,
            [this] { applyPresetButton(Preset::Closed); });

    // `showDerived` shows this label only while `lockOutWarning` has something to say.
    warningLabel = new QLabel(central);
    warningLabel->setWordWrap(true);
    warningLabel->setStyleSheet(QStringLiteral("color: #a00000; font-weight: bold;"));
    layout->addWidget(warningLabel);

    tabs = new QTabWidget(central);
    tabs->addTab(buildTasks(), QStringLiteral("Задачи"));
    tabs->addTab(buildSwitches(), QStringLiteral("Ключове"));
    tabs->addTab(buildPoints(), QStringLiteral("План и изданието"));
    checkTab = new CheckTab(check::builtInCheckSetup());
    tabs->addTab(checkTab, QStringLiteral("Проверка"));
    layout->addWidget(tabs, 1);

    layout->addWidget(buildFileRow());
    statusLabel = new QLabel(central);
    statusLabel->setWordWrap(true);
    statusLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(statusLabel);

    setCentralWidget(central);
    resize(1120, 760);
    // `setRequest` ends by reading the controls back, so `m_request` may change to values the
    // controls can hold. The saved copy is taken afterwards, so a new window reports no unsaved
    // changes.
    setRequest(m_request);
    m_savedRequest = m_request;
}

// Every spin box calls `readControls` on each change, so the request and the derived columns
// follow each edit. The table's horizontal header labels must already be set, because they are
// read here. For example, the level cell of task 3 is named "Ниво, задача 3". The point table has
// no vertical header items, so its cells are named by the row, as in "точка 2".
QSpinBox* SettingsWindow::cellSpin(QTableWidget* table, int row, int column, int low, int high) {
    auto* spin = new QSpinBox(table);
    spin->setRange(low, high);
    // A cell has no label of its own: it is called by its column and its row.
    const QTableWidgetItem* task = table->verticalHeaderItem(row);
    spin->setAccessibleName(table->horizontalHeaderItem(column)->text() + QStringLiteral(", ") +
                            (task ? QStringLiteral("задача ") + task->text()
                                  : QStringLiteral("точка %1").arg(row + 1)));
    table->setCellWidget(row, column, spin);
    connect(spin, &QSpinBox::valueChanged, this, [this] { readControls(); });
    return spin;
}

QWidget* SettingsWindow::buildTasks() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* counts = new QFormLayout;
    boundBox = new QSpinBox(page);
    // Both counts are limited to `kMaxBound`; `showDerived` compares task numbers with them.
    boundBox->setRange(0, static_cast<int>(kMaxBound));
    offeredBox = new QSpinBox(page);
    offeredBox->setRange(0, static_cast<int>(kMaxBound));
    counts->addRow(QStringLiteral("Задачи в списъка на урока (граница):"), boundBox);
    counts->addRow(QStringLiteral("Предлагани на ученика (първите от списъка):"), offeredBox);
    layout->addLayout(counts);
    for (QSpinBox* spin : {boundBox, offeredBox})
        connect(spin, &QSpinBox::valueChanged, this, [this] { readControls(); });

    layout->addWidget(new QLabel(QStringLiteral(
        "Времето и подсказката се умножават според нивото: ниво 1 ×1, ниво 2 ×10, ниво 3 "
        "×1000. Реалното време е това, което получава ученикът.")));
    // One row per task: task t sits in row t − 1, which the `levelBox`, `timeBox` and `hintBox`
    // helpers rely on.
    taskTable = new QTableWidget(m_lesson.taskCount, TaskColumnCount, page);
    taskTable->setAccessibleName(QStringLiteral("Задачи на урока"));
    taskTable->setHorizontalHeaderLabels(
        {QStringLiteral("Етикет"), QStringLiteral("Вид"), QStringLiteral("Предлага се"),
         QStringLiteral("Ниво"), QStringLiteral("Време, с"), QStringLiteral("Подсказка след, с"),
         QStringLiteral("Реално време"), QStringLiteral("Реално: подсказка след")});
    for (int t = 1; t <= m_lesson.taskCount; ++t) {
        const int row = t - 1;
        // The vertical header item is set before `cellSpin` is called for this row, so the spin
        // boxes are named after the task.
        taskTable->setVerticalHeaderItem(row, new QTableWidgetItem(QString::number(t)));
        taskTable->setItem(row, LabelColumn, fixedItem(m_lesson.taskLabels.value(row)));
        taskTable->setItem(row, KindColumn, fixedItem(m_lesson.taskKinds.value(row)));
        // Placeholders; `showDerived` fills the offered column and the two real-time columns.
        taskTable->setItem(row, OfferedColumn, fixedItem(QString()));
        // Levels 1 to 3 match the ×1, ×10 and ×1000 of the label above. Times and hint delays stop
        // at `kMaxSeconds`.
        cellSpin(taskTable, row, LevelColumn, 1, 3);
        cellSpin(taskTable, row, TimeColumn, 0, static_cast<int>(kMaxSeconds));
        cellSpin(taskTable, row, HintColumn, 0, static_cast<int>(kMaxSeconds));
        taskTable->setItem(row, RealTimeColumn, fixedItem(QString()));
        taskTable->setItem(row, RealHintColumn, fixedItem(QString()));
    }
    taskTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(taskTable, 1);
    return page;
}

QWidget* SettingsWindow::buildSwitches() {
    auto* inner = new QWidget;
    auto* layout = new QVBoxLayout(inner);
    // Switch k is put into the box of its group and kept at `switchBoxes[k − 1]`, the index that
    // `setRequest` and `readControls` use.
    for (SwitchGroup group : kSwitchGroups) {
        auto* box = new QGroupBox(switchGroupTitle(group), inner);
        auto* boxLayout = new QVBoxLayout(box);
        for (int k = 1; k <= kSwitchCount; ++k) {
            if (switchGroup(k) != group)
                continue;
            auto* check =
                new QCheckBox(QStringLiteral("%1. %2").arg(k).arg(switchDescription(k)), box);
            switchBoxes[k - 1] = check;
            boxLayout->addWidget(check);
            connect(check, &QCheckBox::toggled, this, [this] { readControls(); });
        }
        layout->addWidget(box);
    }
    auto* scroll = new QScrollArea;
    scroll->setWidget(inner);
    scroll->setWidgetResizable(true);
    return scroll;
}

QWidget* SettingsWindow::buildPoints() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(
        QStringLiteral("Точка от плана се разглежда знаци × коефициент / 100 + 2 секунди "
                       "(от %1 до %2). Урокът брои цели секунди: в таблицата са тези, "
                       "които ще отброи.")
            .arg(kMinViewingSeconds)
            .arg(kMaxViewingSeconds)));
    // One row per point of the plan, counted from the lengths of the points' texts.
    const int points = static_cast<int>(m_lesson.pointTextLengths.size());
    pointTable = new QTableWidget(points, PointColumnCount, page);
    pointTable->setAccessibleName(QStringLiteral("Точки от плана"));
    pointTable->setHorizontalHeaderLabels({QStringLiteral("Точка"), QStringLiteral("Знаци"),
                                           QStringLiteral("Коефициент"),
                                           QStringLiteral("Време за разглеждане, с")});
    for (int p = 0; p < points; ++p) {
        pointTable->setItem(p, TitleColumn, fixedItem(m_lesson.pointTitles.value(p)));
        pointTable->setItem(p, LengthColumn,
                            fixedItem(QString::number(m_lesson.pointTextLengths[p])));
        cellSpin(pointTable, p, FactorColumn, 0, 32767);
        pointTable->setItem(p, ViewingColumn, fixedItem(QString()));
    }
    pointTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(pointTable, 1);

    auto* edition = new QFormLayout;
    versionBox = new QSpinBox(page);
    // The version is kept × 100, so 96 stands for 0.96.
    versionBox->setRange(0, std::numeric_limits<int>::max());
    dateEdit = new QDateEdit(page);
    dateEdit->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    dateEdit->setDateRange(QDate(1000, 1, 1), QDate(9999, 12, 31));
    edition->addRow(QStringLiteral("Версия × 100 (96 е 0.96):"), versionBox);
    edition->addRow(QStringLiteral("Дата на изданието:"), dateEdit);
    layout->addLayout(edition);
    connect(versionBox, &QSpinBox::valueChanged, this, [this] { readControls(); });
    connect(dateEdit, &QDateEdit::dateChanged, this, [this] { readControls(); });
    return page;
}

QWidget* SettingsWindow::buildFileRow() {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(QStringLiteral("&Файл:"), row);
    layout->addWidget(label);
    // The lesson's default file name, made absolute against the folder the program runs in.
    fileEdit =
        new QLineEdit(QDir::current().absoluteFilePath(defaultConfigurationPath(m_lesson)), row);
    label->setBuddy(fileEdit);
    layout->addWidget(fileEdit, 1);
    chooseButton = new QPushButton(QStringLiteral("Избери…"), row);
    openButton = new QPushButton(QStringLiteral("Отвори"), row);
    saveButton = new QPushButton(QStringLiteral("Запис"), row);
    for (QPushButton* button : {chooseButton, openButton, saveButton})
        layout->addWidget(button);
    // Choosing only sets the path that a later save will use; it neither reads nor writes a file.
    connect(chooseButton, &QPushButton::clicked, this, [this] {
        const QString path = chooseFileToSave();
        if (!path.isEmpty())
            fileEdit->setText(path);
    });
    // Unlike choosing, opening reads the file at once and puts its settings into the controls.
    connect(openButton, &QPushButton::clicked, this, [this] {
        const QString path = chooseFileToOpen();
        if (!path.isEmpty())
            openFile(path);
    });
    connect(saveButton, &QPushButton::clicked, this, [this] { saveFile(); });
    return row;
}

// These helpers turn a 1-based task or point number into its row. The cast holds because
// `cellSpin` put a `QSpinBox` in each of these cells.
QSpinBox* SettingsWindow::levelBox(int task) const {
    return static_cast<QSpinBox*>(taskTable->cellWidget(task - 1, LevelColumn));
}
QSpinBox* SettingsWindow::timeBox(int task) const {
    return static_cast<QSpinBox*>(taskTable->cellWidget(task - 1, TimeColumn));
}
QSpinBox* SettingsWindow::hintBox(int task) const {
    return static_cast<QSpinBox*>(taskTable->cellWidget(task - 1, HintColumn));
}
QSpinBox* SettingsWindow::factorBox(int point) const {
    return static_cast<QSpinBox*>(pointTable->cellWidget(point - 1, FactorColumn));
}

// `m_filling` makes the `readControls` that each `setValue` triggers return at once. Without it,
// the first control set would read every other control while they still held old values, and
// overwrite the request. A switch counts as on only when it is exactly 1. A missing list entry
// reads as 0, which a level box raises to 1. Values are cast to int and then limited by each
// control's range.
void SettingsWindow::setRequest(const SettingsRequest& request) {
    m_request = request;
    m_filling = true;
    for (int k = 1; k <= kSwitchCount; ++k)
        switchBoxes[k - 1]->setChecked(request.switches[k - 1] == 1);
    boundBox->setValue(static_cast<int>(request.bound));
    offeredBox->setValue(static_cast<int>(request.offered));
    for (int t = 1; t <= m_lesson.taskCount; ++t) {
        levelBox(t)->setValue(static_cast<int>(request.levels.value(t - 1)));
        timeBox(t)->setValue(static_cast<int>(request.taskSeconds.value(t - 1)));
        hintBox(t)->setValue(static_cast<int>(request.hintSeconds.value(t - 1)));
    }
    for (int p = 1; p <= pointTable->rowCount(); ++p)
        factorBox(p)->setValue(static_cast<int>(request.factors.value(p - 1)));
    versionBox->setValue(static_cast<int>(request.version));
    dateEdit->setDate(request.date);
    m_filling = false;
    // The controls' ranges are the file's: what they now hold is the request.
    readControls();
}

// Entries are written with `[]`, so `m_request` must already hold one level, time and hint entry
// per task, and one factor per point row.
void SettingsWindow::readControls() {
    if (m_filling)
        return;
    // A clamped value replaces the request's value here. For example, 40000 task seconds shown in
    // a box that stops at 32767 come back as 32767.
    for (int k = 1; k <= kSwitchCount; ++k)
        m_request.switches[k - 1] = switchBoxes[k - 1]->isChecked() ? 1 : 0;
    m_request.bound = boundBox->value();
    m_request.offered = offeredBox->value();
    for (int t = 1; t <= m_lesson.taskCount; ++t) {
        m_request.levels[t - 1] = levelBox(t)->value();
        m_request.taskSeconds[t - 1] = timeBox(t)->value();
        m_request.hintSeconds[t - 1] = hintBox(t)->value();
    }
    for (int p = 1; p <= pointTable->rowCount(); ++p)
        m_request.factors[p - 1] = factorBox(p)->value();
    m_request.version = versionBox->value();
    m_request.date = dateEdit->date();
    showDerived();
}

// The offered column compares the task number with both counts. With bound 5 and offered 3, tasks
// 1–3 read "да", tasks 4–5 "не" and task 6 "извън списъка". The real time is the multiplier times
// the listed seconds: level 2 with 90 s gives 900 s.
void SettingsWindow::showDerived() {
    for (int t = 1; t <= m_lesson.taskCount; ++t) {
        const qint64 multiplier = levelMultiplier(m_request.levels[t - 1]);
        const QString offered = t > m_request.bound ? QStringLiteral("извън списъка")
                                : t <= m_request.offered ? QStringLiteral("да")
                                                         : QStringLiteral("не");
        taskTable->item(t - 1, OfferedColumn)->setText(offered);
        taskTable->item(t - 1, RealTimeColumn)
            ->setText(minutesText(multiplier * m_request.taskSeconds[t - 1]));
        taskTable->item(t - 1, RealHintColumn)
            ->setText(minutesText(multiplier * m_request.hintSeconds[t - 1]));
    }
    for (int p = 1; p <= pointTable->rowCount(); ++p) {
        const PointViewingTime time = pointViewingTime(m_lesson.pointTextLengths[p - 1],
                                                       static_cast<int>(m_request.factors[p - 1]));
        // A point whose factor gives a time outside the accepted range shows "невъзможно" instead
        // of a number.
        pointTable->item(p - 1, ViewingColumn)
            ->setText(time.acceptable ? QString::number(time.counted)
                                      : QStringLiteral("невъзможно"));
    }
    const QString warning = lockOutWarning(m_request);
    warningLabel->setText(warning);
    warningLabel->setVisible(!warning.isEmpty());
    // A problem replaces the status line. When the problem is gone, the line is cleared only if it
    // was showing a problem, so messages such as the one after opening a file stay.
    const QString problem = requestProblem(m_lesson, m_request);
    if (!problem.isEmpty())
        showStatus(problem, true);
    else if (statusLabel->property("problem").toBool())
        showStatus(QString(), false);
}

// The "problem" property records whether the line shows a problem; `showDerived` reads it to
// decide whether to clear the line.
void SettingsWindow::showStatus(const QString& text, bool problem) {
    statusLabel->setText(text);
    statusLabel->setProperty("problem", problem);
    statusLabel->setStyleSheet(problem ? QStringLiteral("color: #a00000;") : QString());
}

// The preset works on a copy of the current request, so values it does not set are kept.
// `setRequest` then shows the result in every control.
void SettingsWindow::applyPresetButton(Preset preset) {
    SettingsRequest request = m_request;
    applyPreset(request, preset, m_lesson);
    setRequest(request);
}

// A missing file is not shown as a problem: the window keeps its current settings and saving will
// create the file. A file that cannot be loaded is shown as a problem, together with the backup
// name a save would leave next to it.
void SettingsWindow::openFolderFile() {
    const QString path = fileEdit->text();
    const QString shown = QDir::toNativeSeparators(path);
    if (!QFileInfo::exists(path)) {
        showStatus(QStringLiteral("В папката няма файл с настройки „%1“: в прозореца са "
                                  "настройките на урока, както е направен. „Запис“ ще "
                                  "създаде файла.")
                       .arg(shown),
                   false);
        return;
    }
    const LoadedConfiguration loaded = loadConfiguration(path, m_lesson);
    if (!loaded.problem.isEmpty()) {
        showStatus(loaded.problem +
                       QStringLiteral(" В прозореца са настройките на урока, както е направен; "
                                      "„Запис“ ще замени файла, а старият ще остане като "
                                      "„%1“.")
                           .arg(QDir::toNativeSeparators(backupPath(path))),
                   true);
        return;
    }
    showLoaded(path, loaded);
}

// On failure the controls keep what they held; only the status line changes.
void SettingsWindow::openFile(const QString& path) {
    const LoadedConfiguration loaded = loadConfiguration(path, m_lesson);
    if (!loaded.problem.isEmpty()) {
        showStatus(loaded.problem + QStringLiteral(" Настройките в прозореца не са променени."),
                   true);
        return;
    }
    showLoaded(path, loaded);
}

// `m_savedRequest` takes the file's values, not the possibly clamped `m_request`. Once a control
// has changed a value, the two differ, and closing asks before saving. For example, a file time of
// 40000 is shown as 32767, which counts as an unsaved change.
void SettingsWindow::showLoaded(const QString& path, const LoadedConfiguration& loaded) {
    setRequest(loaded.request);
    // What the file says, even where a control could not hold it: closing asks before
    // such a value is lost.
    m_savedRequest = loaded.request;
    fileEdit->setText(path);
    // The player reads some values that it cannot run with; the controls cannot hold them.
    const QString problem = requestProblem(m_lesson, loaded.request);
    if (!problem.isEmpty()) {
        showStatus(QStringLiteral("Отворен е „%1“, но в него има стойност, която урокът не "
                                  "приема: %2 В прозореца е поставена най-близката допустима; "
                                  "проверете я преди запис.")
                       .arg(QDir::toNativeSeparators(path), problem),
                   true);
        return;
    }
    showStatus(QStringLiteral("Отворен е „%1“.").arg(QDir::toNativeSeparators(path)), false);
}

// The path is trimmed before saving. The lock-out warning is added only after a successful write,
// and only then does the saved copy move to the current request.
bool SettingsWindow::saveFile() {
    const SaveOutcome outcome = saveConfiguration(fileEdit->text().trimmed(), m_lesson, m_request);
    QString text = outcome.message;
    if (outcome.saved && !warningLabel->text().isEmpty())
        text += QStringLiteral(" Внимание: ") + warningLabel->text();
    showStatus(text, !outcome.saved);
    if (outcome.saved)
        m_savedRequest = m_request;
    return outcome.saved;
}

// The event is accepted first, so "No" or a window without changes simply closes. "Yes" with a
// failed save, "Cancel" or any other answer keeps the window open. A running check is stopped only
// when closing goes ahead.
void SettingsWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (hasUnsavedChanges()) {
        switch (message_box::show(kQuestionTitle, QStringLiteral("Запазване на промените?"),
                                  message_box::kYesNoCancel)) {
        case message_box::Answer::Yes:
            // A file that could not be written keeps the window open, saying why.
            if (!saveFile())
                event->ignore();
            break;
        case message_box::Answer::No:
            break;
        default:
            event->ignore();
            break;
        }
    }
    if (event->isAccepted())
        checkTab->stopAndWait();
}
