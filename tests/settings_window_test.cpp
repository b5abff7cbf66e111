// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/configuration_record.h"
#include "settings/configuration_file.h"
#include "settings/settings_tool.h"
#include "settings/settings_window.h"
#include "tests/support/settings_tool_run.h"
#include "tests/support/small_file_system.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class SettingsWindowTest : public testing::Test {
  protected:
    void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    void check(int k, bool on) {
        QCheckBox* box = window.switchBoxes[k - 1];
        if (box->isChecked() != on)
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
        ASSERT_EQ(box->isChecked(), on) << "switch " << k;
    }
    QString cell(int task, int column) const {
        return window.taskTable->item(task - 1, column)->text();
    }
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
    ASSERT_EQ(window.timeBox(2)->value(), 3000);
    EXPECT_EQ(cell(2, SettingsWindow::RealTimeColumn), QStringLiteral("50000 мин 00 с"));

    // Changing a level changes the real time at once.
    window.levelBox(2)->setValue(2);
    EXPECT_EQ(cell(2, SettingsWindow::RealTimeColumn), QStringLiteral("500 мин 00 с"));
    window.timeBox(2)->setValue(45);
    EXPECT_EQ(cell(2, SettingsWindow::RealTimeColumn), QStringLiteral("7 мин 30 с"));
    window.offeredBox->setValue(1);
    EXPECT_EQ(cell(2, SettingsWindow::OfferedColumn), QStringLiteral("не"));
    window.boundBox->setValue(1);
    EXPECT_EQ(cell(2, SettingsWindow::OfferedColumn), QStringLiteral("извън списъка"));

    // A plan point's viewing time follows its factor.
    window.factorBox(1)->setValue(50);
    EXPECT_EQ(window.pointTable->item(0, SettingsWindow::ViewingColumn)->text(),
              QStringLiteral("284,50"));
}

TEST_F(SettingsWindowTest, SwitchesAreGroupedWithTheirMeanings) {
    for (int k = 1; k <= kSwitchCount; ++k) {
        ASSERT_NE(window.switchBoxes[k - 1], nullptr) << k;
        EXPECT_TRUE(window.switchBoxes[k - 1]->text().contains(switchDescription(k))) << k;
    }
    EXPECT_TRUE(window.switchBoxes[20]->text().contains(QStringLiteral("„Цел на урока“")));
}

// The closed test of the README, made in the window and on the command line: the same
// bytes, and the student can reach the tasks once the plan has been viewed.
TEST_F(SettingsWindowTest, TheWindowAndTheCommandLineWriteTheSameFile) {
    click(window.closedPresetButton);
    EXPECT_TRUE(window.warningLabel->isVisibleTo(&window)) << "closed alone locks the tasks";
    EXPECT_TRUE(window.warningLabel->text().contains(QStringLiteral("ключ 16")));
    check(10, true);
    EXPECT_FALSE(window.warningLabel->isVisibleTo(&window));
    check(1, true);
    check(3, true);
    window.offeredBox->setValue(8);
    const QString fromWindow = dir.filePath(QStringLiteral("window/TSRC1.VFG"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("window")));
    saveTo(fromWindow);
    EXPECT_TRUE(window.statusLabel->text().contains(QStringLiteral("Записан е")))
        << window.statusLabel->text().toStdString();

    const QString fromCommandLine = dir.filePath(QStringLiteral("TSRC1.VFG"));
    const ToolRun run =
        runTool({"write", "--preset", "closed", "--switch", "10=1", "--switch", "1=1", "--switch",
                 "3=1", "--offered", "8", "--strict", "-o", fromCommandLine},
                lesson);
    ASSERT_EQ(run.code, kExitDone) << run.err.toStdString();
    EXPECT_EQ(fileBytes(fromWindow), fileBytes(fromCommandLine));
    EXPECT_EQ(decodeRecordOfFile(fileBytes(fromWindow), 2)->count, 8);
}

TEST_F(SettingsWindowTest, OpensAFileAndRefusesABadOneWithoutLosingTheSettings) {
    const QString good = dir.filePath(QStringLiteral("TSRC1.VFG"));
    ASSERT_EQ(runTool({"write", "-o", good, "--preset", "closed", "--switch", "16=1", "--level",
                       "3=2", "--time", "3=77", "--offered", "4"},
                      lesson)
                  .code,
              kExitDone);
    window.chooseFileToOpen = [&good] { return good; };
    click(window.openButton);
    EXPECT_EQ(window.levelBox(3)->value(), 2);
    EXPECT_EQ(window.timeBox(3)->value(), 77);
    EXPECT_EQ(window.offeredBox->value(), 4);
    EXPECT_TRUE(window.switchBoxes[15]->isChecked());
    EXPECT_FALSE(window.switchBoxes[0]->isChecked());
    EXPECT_EQ(window.fileEdit->text(), good);

    // Saved again unchanged, the file keeps its bytes, and the old one is kept beside it.
    const QByteArray before = fileBytes(good);
    click(window.saveButton);
    EXPECT_EQ(fileBytes(good), before);
    EXPECT_EQ(fileBytes(backupPath(good)), before);

    const QString bad = dir.filePath(QStringLiteral("bad.VFG"));
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(599, '\0'));
    file.close();
    window.chooseFileToOpen = [&bad] { return bad; };
    click(window.openButton);
    EXPECT_TRUE(isBulgarianMessage(window.statusLabel->text()))
        << window.statusLabel->text().toStdString();
    EXPECT_TRUE(window.statusLabel->text().contains(QStringLiteral("599")));
    EXPECT_EQ(window.levelBox(3)->value(), 2) << "the settings in the window stay";
    EXPECT_EQ(window.fileEdit->text(), good);

    // Cancelling a dialog changes nothing; choosing where to save only names the file.
    window.chooseFileToOpen = [] { return QString(); };
    click(window.openButton);
    EXPECT_EQ(window.timeBox(3)->value(), 77);
    window.chooseFileToSave = [] { return QString(); };
    click(window.chooseButton);
    EXPECT_EQ(window.fileEdit->text(), good);
    const QString elsewhere = dir.filePath(QStringLiteral("copy.VFG"));
    window.chooseFileToSave = [&elsewhere] { return elsewhere; };
    click(window.chooseButton);
    EXPECT_EQ(window.fileEdit->text(), elsewhere);
    EXPECT_FALSE(QFile::exists(elsewhere));
    click(window.saveButton);
    EXPECT_EQ(fileBytes(elsewhere), before);
    EXPECT_TRUE(window.statusLabel->text().contains(QStringLiteral("само файл с името TSRC1.VFG")))
        << window.statusLabel->text().toStdString();
}

TEST_F(SettingsWindowTest, ASaveToABadPlaceSaysWhyAndChangesNothing) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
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
    if (!disk.mounted())
        GTEST_SKIP() << disk.problem().toStdString();
    const QString file = disk.filePath(QStringLiteral("TSRC1.VFG"));
    saveTo(file);
    ASSERT_TRUE(QFile::exists(file)) << window.statusLabel->text().toStdString();
    const QByteArray old = fileBytes(file);
    ASSERT_TRUE(disk.fill());
    window.levelBox(1)->setValue(3);
    saveTo(file);
    EXPECT_TRUE(window.statusLabel->text().contains(QStringLiteral("място")))
        << window.statusLabel->text().toStdString();
    EXPECT_EQ(fileBytes(file), old);
}

TEST_F(SettingsWindowTest, AnImpossibleViewingTimeIsNamedAndNotSaved) {
    // 565 characters × 32767 / 100 + 2 s is past the player's 16-bit countdown.
    window.factorBox(1)->setValue(32767);
    EXPECT_EQ(window.pointTable->item(0, SettingsWindow::ViewingColumn)->text(),
              QStringLiteral("невъзможно"));
    EXPECT_TRUE(window.statusLabel->text().contains(QStringLiteral("точка 1")))
        << window.statusLabel->text().toStdString();
    const QString file = dir.filePath(QStringLiteral("TSRC1.VFG"));
    saveTo(file);
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(window.statusLabel->text().contains(QStringLiteral("не е записан")))
        << window.statusLabel->text().toStdString();

    window.factorBox(1)->setValue(5);
    EXPECT_EQ(window.statusLabel->text(), QString()) << "the complaint goes with the fault";
    saveTo(file);
    EXPECT_TRUE(QFile::exists(file));
}

TEST_F(SettingsWindowTest, PresetsSetTheControls) {
    click(window.classroomPresetButton);
    for (int t = 1; t <= lesson.taskCount; ++t) {
        const TaskTime expected = classroomTime(window.levelBox(t)->value());
        EXPECT_EQ(window.timeBox(t)->value(), expected.seconds) << t;
        EXPECT_EQ(window.hintBox(t)->value(), expected.hintSeconds) << t;
    }
    EXPECT_EQ(cell(1, SettingsWindow::RealTimeColumn), QStringLiteral("5 мин 00 с"));
    for (int k = 1; k <= kSwitchCount; ++k)
        EXPECT_EQ(window.switchBoxes[k - 1]->isChecked(), switchOnWhenOpen(k)) << k;
    click(window.closedPresetButton);
    for (int k = 1; k <= kSwitchCount; ++k)
        EXPECT_FALSE(window.switchBoxes[k - 1]->isChecked()) << k;
    EXPECT_EQ(window.timeBox(1)->value(), 300) << "closed changes only the switches";
    click(window.openPresetButton);
    for (int k = 1; k <= kSwitchCount; ++k)
        EXPECT_EQ(window.switchBoxes[k - 1]->isChecked(), switchOnWhenOpen(k)) << k;
}

} // namespace
