// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/lesson_facts.h"
#include "settings/configuration_file.h"
#include "settings/lesson_switches.h"
#include "settings/settings_request.h"

#include <QMainWindow>
#include <array>
#include <functional>

class CheckTab;
class QCheckBox;
class QCloseEvent;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

// The settings tool for teachers who do not use a terminal. It edits one SettingsRequest
// and writes it through saveConfiguration(), as the command line does, so both make the
// same file from the same settings.
class SettingsWindow : public QMainWindow {
  public:
    explicit SettingsWindow(const LessonFacts& lesson, QWidget* parent = nullptr);

    const SettingsRequest& request() const { return m_request; }
    // Puts a request into every control.
    void setRequest(const SettingsRequest& request);

    // Opens the lesson's file of the current folder, as the window starts, and says
    // whether there was one; without it the window keeps the lesson's own settings.
    void openFolderFile();
    void openFile(const QString& path);
    // False when the file was not written; the status line says why.
    bool saveFile();
    // Whether the window holds settings that differ from the file last opened or saved
    // (or, before either, from the settings it started with).
    bool hasUnsavedChanges() const { return !(m_request == m_savedRequest); }

    // Asks the teacher for a file; tests replace them.
    std::function<QString()> chooseFileToOpen;
    std::function<QString()> chooseFileToSave;

    // Columns of the task table.
    enum TaskColumn {
        LabelColumn,
        KindColumn,
        OfferedColumn,
        LevelColumn,
        TimeColumn,
        HintColumn,
        RealTimeColumn,
        RealHintColumn,
        TaskColumnCount
    };
    enum PointColumn { TitleColumn, LengthColumn, FactorColumn, ViewingColumn, PointColumnCount };

    QPushButton* openPresetButton = nullptr;
    QPushButton* classroomPresetButton = nullptr;
    QPushButton* closedPresetButton = nullptr;
    QSpinBox* boundBox = nullptr;
    QSpinBox* offeredBox = nullptr;
    QSpinBox* versionBox = nullptr;
    QDateEdit* dateEdit = nullptr;
    QTableWidget* taskTable = nullptr;
    QTableWidget* pointTable = nullptr;
    std::array<QCheckBox*, kSwitchCount> switchBoxes{};
    QLabel* warningLabel = nullptr;
    QLabel* statusLabel = nullptr;
    QLineEdit* fileEdit = nullptr;
    QPushButton* chooseButton = nullptr;
    QPushButton* openButton = nullptr;
    QPushButton* saveButton = nullptr;
    QTabWidget* tabs = nullptr;
    CheckTab* checkTab = nullptr;

    QSpinBox* levelBox(int task) const;
    QSpinBox* timeBox(int task) const;
    QSpinBox* hintBox(int task) const;
    QSpinBox* factorBox(int point) const;

  protected:
    // Unsaved changes are kept, dropped or the closing is cancelled, as the teacher says;
    // a running check of the class is stopped when the window closes.
    void closeEvent(QCloseEvent* event) override;

  private:
    QWidget* buildSwitches();
    QWidget* buildTasks();
    QWidget* buildPoints();
    QWidget* buildFileRow();
    QSpinBox* cellSpin(QTableWidget* table, int row, int column, int low, int high);
    // Reads the controls into the request, then shows what follows from it.
    void readControls();
    void showDerived();
    void showStatus(const QString& text, bool problem);
    void applyPresetButton(Preset preset);
    void showLoaded(const QString& path, const LoadedConfiguration& loaded);

    LessonFacts m_lesson;
    SettingsRequest m_request;
    SettingsRequest m_savedRequest;
    bool m_filling = false;
};
