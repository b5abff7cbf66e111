// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/configuration_check.h"
#include "content/configuration_record.h"
#include "settings/configuration_file.h"
#include "settings/settings_tool.h"
#include "settings/settings_window.h"
#include "tests/support/lesson_fixture.h"
#include "tests/support/settings_tool_run.h"
#include "tests/support/small_file_system.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each test gets its own lesson from testLesson(), its own temporary folder and a window built on
// that lesson. Members are initialised in declaration order, so `lesson` is ready before `window`
// is constructed from it.
class SettingsWindowTest : public testing::Test {
  protected:
    void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Switches are numbered from 1 but stored from index 0. The box is clicked only when its state
    // differs, because a click always toggles and would otherwise undo a box that is already
    // right. The click lands 5 pixels from the left edge at half height instead of at the widget's
    // centre. The assertion names the switch when a click did not take.
    void check(int k, bool on) {
        QCheckBox* box = window.switchBoxes[k - 1];
        if (box->isChecked() != on)
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
        ASSERT_EQ(box->isChecked(), on) << "switch " << k;
    }
    // Task numbers start at 1 while table rows start at 0, so task 2 is row 1.
    QString cell(int task, int column) const {
        return window.taskTable->item(task - 1, column)->text();
    }
    // Saves the way a teacher does: the path goes into the file field first, then the save button
    // is clicked.
    void saveTo(const QString& path) {
        window.fileEdit->setText(path);
        click(window.saveButton);
    }

    const LessonFacts lesson = testLesson();
    QTemporaryDir dir;
    SettingsWindow window{lesson};
};

TEST_F(SettingsWindowTest, ShowsTheLessonsTasksWithTheirRealTimes) {
    ASSERT_EQ(window.taskTable->rowCount(), lesson.taskCount);
    for (int t = 1; t <= lesson.taskCount; ++t) {
        EXPECT_EQ(cell(t, SettingsWindow::LabelColumn), lesson.taskLabels[t - 1]);
        EXPECT_EQ(cell(t, SettingsWindow::KindColumn), lesson.taskKinds[t - 1]);
        EXPECT_EQ(window.levelBox(t)->value(), lesson.levels[t - 1]) << t;
        EXPECT_EQ(cell(t, SettingsWindow::OfferedColumn),
                  t <= lesson.offeredTasks ? QStringLiteral("да") : QStringLiteral("не"));
    }
    // Task 2 of the lesson: level 3, 3000 s listed, so 3 000 000 s for the student.
    ASSERT_EQ(window.levelBox(2)->value(), 3);
    // The listed time at level 3 shows as 50000 min, that is 3 000 000 s. At level 2 the same 3000
    // s shows as 500 min (30 000 s), and 45 s shows as 450 s, which is 7 min 30 s.
    ASSERT_EQ(window.timeBox(2)->value(), 3000);
    EXPECT_EQ(cell(2, SettingsWindow::RealTimeColumn), QStringLiteral("50000 мин 00 с"));

    // Changing a level changes the real time at once.
    window.levelBox(2)->setValue(2);
    EXPECT_EQ(cell(2, SettingsWindow::RealTimeColumn), QStringLiteral("500 мин 00 с"));
    window.timeBox(2)->setValue(45);
    EXPECT_EQ(cell(2, SettingsWindow::RealTimeColumn), QStringLiteral("7 мин 30 с"));
    // With only one task offered, task 2 falls outside the offered ones.
    window.offeredBox->setValue(1);
    EXPECT_EQ(cell(2, SettingsWindow::OfferedColumn), QStringLiteral("не"));
    // A bound of 1 gives task 2 a different mark from "не". Tasks past the bound are told apart
    // from tasks that are only not offered.
    window.boundBox->setValue(1);
    EXPECT_EQ(cell(2, SettingsWindow::OfferedColumn), QStringLiteral("извън списъка"));

    // A plan point's viewing time follows its factor, in the whole seconds it is counted.
    window.factorBox(1)->setValue(50);
    // For 565 characters and factor 50, 565 × 50 / 100 + 2 = 284.5 s, and the window shows 284.
    EXPECT_EQ(window.pointTable->item(0, SettingsWindow::ViewingColumn)->text(),
              QStringLiteral("284"));
}

TEST_F(SettingsWindowTest, SwitchesAreGroupedWithTheirMeanings) {
    for (int k = 1; k <= kSwitchCount; ++k) {
        ASSERT_NE(window.switchBoxes[k - 1], nullptr) << k;
        EXPECT_TRUE(window.switchBoxes[k - 1]->text().contains(switchDescription(k))) << k;
    }
    // Index 20 is switch 21. Its text must quote the name of the plan point it refers to.
    EXPECT_TRUE(window.switchBoxes[20]->text().contains(QStringLiteral("„Цел на урока“")));
}

// The closed test of the README, made in the window and on the command line: the same
// bytes, and the student can reach the tasks once the plan has been viewed.
TEST_F(SettingsWindowTest, TheWindowAndTheCommandLineWriteTheSameFile) {
    // The closed preset alone raises a warning that names switch 16. Turning on switch 10 is
    // enough to clear it, as the next lines check.
    click(window.closedPresetButton);
    EXPECT_TRUE(window.warningLabel->isVisibleTo(&window)) << "closed alone locks the tasks";
    EXPECT_TRUE(window.warningLabel->text().contains(QStringLiteral("ключ 16")));
    check(10, true);
    EXPECT_FALSE(window.warningLabel->isVisibleTo(&window));
    check(1, true);
    check(3, true);
    window.offeredBox->setValue(8);
    // Both files must be called TSRC1.VFG, because any other name draws a warning, so the window's
    // copy goes into its own subfolder. The subfolder is made first because a save into a missing
    // folder is refused.
    const QString fromWindow = dir.filePath(QStringLiteral("window/TSRC1.VFG"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("window")));
    saveTo(fromWindow);
    EXPECT_TRUE(window.statusLabel->text().contains(QStringLiteral("Записан е")))
        << window.statusLabel->text().toStdString();

    const QString fromCommandLine = dir.filePath(QStringLiteral("TSRC1.VFG"));
    // These are the same settings as the clicks above, in the same order, with --strict so the
    // tool refuses to write anything that the window would not.
    const ToolRun run =
        runTool({"write", "--preset", "closed", "--switch", "10=1", "--switch", "1=1", "--switch",
                 "3=1", "--offered", "8", "--strict", "-o", fromCommandLine},
                lesson);
    ASSERT_EQ(run.code, kExitDone) << run.err.toStdString();
    EXPECT_EQ(fileBytes(fromWindow), fileBytes(fromCommandLine));
    // Record 2 carries the count of offered tasks, set to 8 in both runs.
    EXPECT_EQ(decodeRecordOfFile(fileBytes(fromWindow), 2)->count, 8);
}

TEST_F(SettingsWindowTest, OpensAFileAndRefusesABadOneWithoutLosingTheSettings) {
    const QString good = dir.filePath(QStringLiteral("TSRC1.VFG"));
    // A file that differs from the defaults in several places, so opening it visibly changes the
    // level, time, offered count and switches.
    ASSERT_EQ(runTool({"write", "-o", good, "--preset", "closed", "--switch", "16=1", "--level",
                       "3=2", "--time", "3=77", "--offered", "4"},
                      lesson)
                  .code,
              kExitDone);
    // The file dialog is replaced by a lambda that returns the path, so no dialog is shown.
    window.chooseFileToOpen = [&good] { return good; };
    click(window.openButton);
    EXPECT_EQ(window.levelBox(3)->value(), 2);
    EXPECT_EQ(window.timeBox(3)->value(), 77);
    EXPECT_EQ(window.offeredBox->value(), 4);
    // Index 15 is switch 16, turned on by the tool. Switch 1 stays off because the closed preset
    // cleared it.
    EXPECT_TRUE(window.switchBoxes[15]->isChecked());
    EXPECT_FALSE(window.switchBoxes[0]->isChecked());
    EXPECT_EQ(window.fileEdit->text(), good);

    // Saved again unchanged, the file keeps its bytes, and the old one is kept beside it.
    const QByteArray before = fileBytes(good);
    // Saving over the same file must not change a byte, and the previous contents go to
    // backupPath(good).
    click(window.saveButton);
    EXPECT_EQ(fileBytes(good), before);
    EXPECT_EQ(fileBytes(backupPath(good)), before);

    const QString bad = dir.filePath(QStringLiteral("bad.VFG"));
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 599 zero bytes: the window must refuse this file and name its size in the status.
    file.write(QByteArray(599, '\0'));
    file.close();
    window.chooseFileToOpen = [&bad] { return bad; };
    click(window.openButton);
    EXPECT_TRUE(isBulgarianMessage(window.statusLabel->text()))
        << window.statusLabel->text().toStdString();
    EXPECT_TRUE(window.statusLabel->text().contains(QStringLiteral("599")));
    // A refused file leaves both the controls and the file field as they were after the last good
    // open.
    EXPECT_EQ(window.levelBox(3)->value(), 2) << "the settings in the window stay";
    EXPECT_EQ(window.fileEdit->text(), good);

    // Cancelling a dialog changes nothing; choosing where to save only names the file.
    window.chooseFileToOpen = [] { return QString(); };
    // An empty path from the dialog counts as a cancel.
    click(window.openButton);
    EXPECT_EQ(window.timeBox(3)->value(), 77);
    window.chooseFileToSave = [] { return QString(); };
    click(window.chooseButton);
    EXPECT_EQ(window.fileEdit->text(), good);
    const QString elsewhere = dir.filePath(QStringLiteral("copy.VFG"));
    window.chooseFileToSave = [&elsewhere] { return elsewhere; };
    click(window.chooseButton);
    EXPECT_EQ(window.fileEdit->text(), elsewhere);
    // Choosing only fills in the field. Nothing is written until the save button is pressed.
    EXPECT_FALSE(QFile::exists(elsewhere));
    click(window.saveButton);
    EXPECT_EQ(fileBytes(elsewhere), before);
    // The copy holds the same bytes, but the status warns that the lesson reads only TSRC1.VFG.
    EXPECT_TRUE(window.statusLabel->text().contains(QStringLiteral("само файл с името TSRC1.VFG")))
        << window.statusLabel->text().toStdString();
}

TEST_F(SettingsWindowTest, ASaveToABadPlaceSaysWhyAndChangesNothing) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    // Each bad target must give a message and leave the folder exactly as the snapshot recorded
    // it, with no partial file and no backup.
    const struct {
        const char* label;
        QString path;
    } cases[] = {
        {"empty name", QString()},
        {"a folder", dir.filePath(QStringLiteral("folder"))},
        {"missing folder", dir.filePath(QStringLiteral("none/TSRC1.VFG"))},
    };
    const QMap<QString, QByteArray> before = folderSnapshot(dir.path());
    for (const auto& c : cases) {
        saveTo(c.path);
        EXPECT_TRUE(isBulgarianMessage(window.statusLabel->text()))
            << c.label << ": " << window.statusLabel->text().toStdString();
        EXPECT_FALSE(window.statusLabel->text().contains(QStringLiteral("Записан е"))) << c.label;
        EXPECT_EQ(folderSnapshot(dir.path()), before) << c.label;
    }
}

TEST_F(SettingsWindowTest, ASaveOnAFullDiskSaysWhyAndKeepsTheOldFile) {
    SmallFileSystem disk;
    // The test is skipped where a small file system cannot be mounted, and the reason is reported.
    if (!disk.mounted())
        GTEST_SKIP() << disk.problem().toStdString();
    const QString file = disk.filePath(QStringLiteral("TSRC1.VFG"));
    // The first save, on an empty disk, must succeed, so that there is an old file to protect.
    saveTo(file);
    ASSERT_TRUE(QFile::exists(file)) << window.statusLabel->text().toStdString();
    const QByteArray old = fileBytes(file);
    ASSERT_TRUE(disk.fill());
    // The level is changed so the second save would write different bytes. A matching file
    // afterwards therefore means the old file was kept, not rewritten.
    window.levelBox(1)->setValue(3);
    saveTo(file);
    EXPECT_TRUE(window.statusLabel->text().contains(QStringLiteral("място")))
        << window.statusLabel->text().toStdString();
    EXPECT_EQ(fileBytes(file), old);
}

TEST_F(SettingsWindowTest, AnImpossibleViewingTimeIsNamedAndNotSaved) {
    // 565 characters × 32767 / 100 + 2 s is past the player's 16-bit countdown.
    window.factorBox(1)->setValue(32767);
    // The viewing time cannot be counted, so the cell says so instead of showing a number.
    EXPECT_EQ(window.pointTable->item(0, SettingsWindow::ViewingColumn)->text(),
              QStringLiteral("невъзможно"));
    EXPECT_TRUE(window.statusLabel->text().contains(QStringLiteral("точка 1")))
        << window.statusLabel->text().toStdString();
    const QString file = dir.filePath(QStringLiteral("TSRC1.VFG"));
    // The window refuses to save while a point's time is impossible, and it does not create the
    // file.
    saveTo(file);
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(window.statusLabel->text().contains(QStringLiteral("не е записан")))
        << window.statusLabel->text().toStdString();

    window.factorBox(1)->setValue(5);
    // The status clears as soon as the factor is valid again. The message lasts only as long as
    // the fault.
    EXPECT_EQ(window.statusLabel->text(), QString()) << "the complaint goes with the fault";
    saveTo(file);
    EXPECT_TRUE(QFile::exists(file));
}

TEST_F(SettingsWindowTest, PresetsSetTheControls) {
    click(window.classroomPresetButton);
    for (int t = 1; t <= lesson.taskCount; ++t) {
        // The classroom preset derives each task's time and hint from that task's own level
        // through classroomTime, so the expected values are computed per task.
        const TaskTime expected = classroomTime(window.levelBox(t)->value());
        EXPECT_EQ(window.timeBox(t)->value(), expected.seconds) << t;
        EXPECT_EQ(window.hintBox(t)->value(), expected.hintSeconds) << t;
    }
    // Task 1 gets 300 s, shown as 5 min 00 s.
    EXPECT_EQ(cell(1, SettingsWindow::RealTimeColumn), QStringLiteral("5 мин 00 с"));
    for (int k = 1; k <= kSwitchCount; ++k)
        EXPECT_EQ(window.switchBoxes[k - 1]->isChecked(), switchOnWhenOpen(k)) << k;
    // The closed preset turns every switch off and leaves the times set by the classroom preset.
    click(window.closedPresetButton);
    for (int k = 1; k <= kSwitchCount; ++k)
        EXPECT_FALSE(window.switchBoxes[k - 1]->isChecked()) << k;
    EXPECT_EQ(window.timeBox(1)->value(), 300) << "closed changes only the switches";
    // The open preset restores the same switch pattern as the classroom preset.
    click(window.openPresetButton);
    for (int k = 1; k <= kSwitchCount; ++k)
        EXPECT_EQ(window.switchBoxes[k - 1]->isChecked(), switchOnWhenOpen(k)) << k;
}

// The window as the teacher starts it: in a lesson folder, with or without its file.
class SettingsWindowStart : public testing::Test {
  protected:
    // The window looks for its file in the current folder, so the test moves into the temporary
    // folder. `m_previous` is read during member initialisation, before this body changes the
    // folder.
    SettingsWindowStart() { QDir::setCurrent(dir.path()); }
    // The destructor body runs before the members are destroyed, so the folder is restored before
    // the temporary one is removed.
    ~SettingsWindowStart() override { QDir::setCurrent(m_previous); }

    QString folderFile() const { return dir.filePath(QStringLiteral("TSRC1.VFG")); }
    QString status() const { return window->statusLabel->text(); }
    // Each call replaces any earlier window, so one test can start the window several times.
    void start() {
        // A new window is needed on every call because the file is read only at start.
        window = std::make_unique<SettingsWindow>(lesson);
        window->openFolderFile();
    }

    const LessonFacts lesson = testLesson();
    const QString m_previous = QDir::currentPath();
    QTemporaryDir dir;
    // The window is built in start(), not here, so a test can prepare the folder first.
    std::unique_ptr<SettingsWindow> window;
};

TEST_F(SettingsWindowStart, OpensTheFoldersFileAndSaysSo) {
    ASSERT_EQ(runTool({"write", "-o", folderFile(), "--preset", "closed", "--switch", "16=1",
                       "--time", "3=77", "--offered", "4"},
                      lesson)
                  .code,
              kExitDone);
    // The teacher's file is kept to compare with after an immediate save.
    const QByteArray teachers = fileBytes(folderFile());
    start();
    EXPECT_EQ(window->timeBox(3)->value(), 77);
    EXPECT_EQ(window->offeredBox->value(), 4);
    EXPECT_TRUE(window->switchBoxes[15]->isChecked());
    EXPECT_FALSE(window->switchBoxes[0]->isChecked());
    EXPECT_TRUE(status().contains(QStringLiteral("Отворен е")) && status().contains(folderFile()))
        << status().toStdString();
    // A window that has just opened its file holds nothing unsaved.
    EXPECT_FALSE(window->hasUnsavedChanges());

    // "Запис" straight away keeps the teacher's settings.
    window->saveFile();
    EXPECT_EQ(fileBytes(folderFile()), teachers);
}

TEST_F(SettingsWindowStart, WithoutAFileStartsFromTheLessonAndSaysSo) {
    start();
    EXPECT_TRUE(window->request() == defaultRequest(lesson));
    EXPECT_TRUE(status().contains(QStringLiteral("няма файл")) &&
                status().contains(QStringLiteral("както е направен")))
        << status().toStdString();
    // The status is not marked as a problem, because a missing file is a normal start.
    EXPECT_FALSE(window->statusLabel->property("problem").toBool());
    EXPECT_FALSE(window->hasUnsavedChanges());
    // Starting must not create the file or anything else in the folder.
    EXPECT_TRUE(QDir(dir.path()).isEmpty()) << "nothing is written by starting";
}

TEST_F(SettingsWindowStart, AFileTheLessonRefusesIsNamedAndKept) {
    QFile file(folderFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 599 bytes of value 1, a size the lesson refuses.
    file.write(QByteArray(599, '\1'));
    file.close();
    start();
    EXPECT_TRUE(window->request() == defaultRequest(lesson));
    EXPECT_TRUE(isBulgarianMessage(status())) << status().toStdString();
    // The status gives the size and says the window starts from the lesson's own settings. It also
    // names TSRC1.VFG.bak.
    EXPECT_TRUE(status().contains(QStringLiteral("599")) &&
                status().contains(QStringLiteral("както е направен")) &&
                status().contains(QStringLiteral("TSRC1.VFG.bak")))
        << status().toStdString();
    // The refused file itself is left byte for byte.
    EXPECT_EQ(fileBytes(folderFile()), QByteArray(599, '\1'));
}

// Closing asks "Запазване на промените?" only when the window holds what no file has.
TEST_F(SettingsWindowStart, ClosingWithUnsavedChangesAsksWhatToDo) {
    using message_box::Answer;
    const struct {
        const char* label;
        Answer reply;
        bool closes;
        bool written;
    } cases[] = {
        {"Отказ", Answer::Cancel, false, false},
        {"Не", Answer::No, true, false},
        {"Да", Answer::Yes, true, true},
    };
    for (const auto& c : cases) {
        // The file is removed each round so that every start begins from the lesson's defaults.
        QFile::remove(folderFile());
        start();
        // The window is shown so that close() goes through the window's close handling and
        // visibility can be checked.
        window->show();
        // The scripted answers are set up after start(), so only the question asked on closing is
        // recorded.
        ScriptedMessages messages;
        window->timeBox(3)->setValue(91);
        ASSERT_TRUE(window->hasUnsavedChanges());
        messages.answer(c.reply);
        EXPECT_EQ(window->close(), c.closes) << c.label;
        ASSERT_EQ(messages.asked().size(), 1u) << c.label;
        const message_box::Request& question = messages.asked()[0];
        EXPECT_EQ(question.text, QStringLiteral("Запазване на промените?"));
        EXPECT_EQ(question.style.buttons, message_box::Buttons::YesNoCancel);
        EXPECT_EQ(window->isVisible(), !c.closes) << c.label;
        EXPECT_EQ(QFile::exists(folderFile()), c.written) << c.label;
        if (c.written) {
            // The third value of record 4 is expected to hold the 91 set for task 3.
            EXPECT_EQ(decodeRecordOfFile(fileBytes(folderFile()), 4)->values[2], 91);
        }
    }
}

TEST_F(SettingsWindowStart, ClosingAsksNothingWhenEverythingIsSaved) {
    // Messages are scripted before the first start, so any question at all would be recorded.
    ScriptedMessages messages;
    start();
    window->show();
    EXPECT_TRUE(window->close()) << "the settings it started with";
    start();
    window->show();
    window->timeBox(3)->setValue(91);
    ASSERT_TRUE(window->saveFile());
    EXPECT_FALSE(window->hasUnsavedChanges());
    // The value goes to 55 and back to 91. Closing must compare with what the file holds, not just
    // remember that something changed.
    window->timeBox(3)->setValue(55);
    window->timeBox(3)->setValue(91);
    EXPECT_TRUE(window->close()) << "changed back to what the file holds";
    EXPECT_TRUE(messages.asked().empty());
}

TEST_F(SettingsWindowStart, AFailedSaveOnClosingKeepsTheWindowOpen) {
    ScriptedMessages messages;
    start();
    window->show();
    window->levelBox(1)->setValue(3);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    // A folder as the target makes the save that "Да" triggers fail.
    window->fileEdit->setText(dir.filePath(QStringLiteral("folder")));
    messages.answer(message_box::Answer::Yes);
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(isBulgarianMessage(status())) << status().toStdString();
    // After a failed save the changes still count as unsaved, so closing again would ask again.
    EXPECT_TRUE(window->hasUnsavedChanges());
}

// The seconds a point is viewed are the whole seconds the lesson will count, written the
// same way in the window, by `show` and in the help.
TEST_F(SettingsWindowStart, ViewingTimesAreTheWholeSecondsTheLessonCounts) {
    // Both a Bulgarian locale, which writes a comma, and the C locale, which writes a point, must
    // give the same whole seconds.
    const QLocale previous;
    for (const QLocale& locale : {QLocale(QLocale::Bulgarian, QLocale::Bulgaria), QLocale::c()}) {
        QLocale::setDefault(locale);
        for (const int factor : {5, 50, 7}) {
            // 565 characters: 30.25, 284.5 and 41.55 seconds before the lesson reads them.
            const qint64 counted = pointViewingTime(lesson.pointTextLengths[0], factor).counted;
            const QString seconds = QString::number(counted);
            start();
            window->factorBox(1)->setValue(factor);
            EXPECT_EQ(window->pointTable->item(0, SettingsWindow::ViewingColumn)->text(), seconds)
                << factor;
            ASSERT_TRUE(window->saveFile()) << status().toStdString();
            const ToolRun shown = runTool({"show", folderFile()}, lesson);
            // The `show` row for point 1 starts with its number, then the factor, then 565
            // characters, then the seconds. These are captured for comparison with the window.
            const QRegularExpression row(QStringLiteral("^ +1 +%1 +565 +(\\S+) ").arg(factor),
                                         QRegularExpression::MultilineOption);
            EXPECT_EQ(row.match(shown.out).captured(1), seconds) << shown.out.toStdString();
        }
    }
    // The default locale is restored before the help is checked, so the help runs under the test's
    // usual locale.
    QLocale::setDefault(previous);
    const QStringList defaults = {
        QString::number(pointViewingTime(lesson.pointTextLengths[0], 5).counted),
        QString::number(pointViewingTime(lesson.pointTextLengths[1], 5).counted)};
    const QString help = runTool({"--help"}, lesson).out;
    // The help lists the default counted seconds of the first two points, joined by ", ".
    EXPECT_TRUE(help.contains(defaults.join(QStringLiteral(", ")))) << help.toStdString();
    // For 565 characters and factor 5, 565 × 5 / 100 + 2 = 30.25. The help must show the counted
    // whole seconds, not the decimal value written with a comma.
    EXPECT_FALSE(help.contains(QStringLiteral("30,25")));
}

} // namespace
