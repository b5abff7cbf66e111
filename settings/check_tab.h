// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings window's page for checking the class's answers: the teacher gives the
// class's folders, the check runs on a thread of its own, and the results come back as a
// table of students and tasks, the details of any cell, and CSV and HTML files.
#include "check/check_lesson.h"
#include "check/class_check.h"
#include "check/sandbox.h"
#include "content/task_cases.h"

#include <QWidget>
#include <atomic>
#include <functional>
#include <mutex>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QThread;

class CheckTab : public QWidget {
    Q_OBJECT

  public:
    explicit CheckTab(check::CheckSetup setup, QWidget* parent = nullptr);
    // A running check is stopped first: its thread never outlives the page.
    ~CheckTab() override;

    void setSetup(check::CheckSetup setup) { m_setup = std::move(setup); }

    QStringList folders() const;
    void addFolder(const QString& path);
    // False when the check could not start; the status line says why.
    bool start();
    // The running check stops at its next case.
    void stop();
    // Stops a running check and returns once nothing of it runs.
    void stopAndWait();
    bool isRunning() const { return m_thread != nullptr; }

    // The results shown, empty before a check has run whole.
    const check::ClassResult& result() const { return m_result; }
    // The task (from 1) in a column of the results table; 0 for the other columns.
    int taskOfColumn(int column) const;
    void showDetails(int row, int column);
    // Writes the results as "csv" or "html" where the teacher says; false when not written.
    bool saveReport(const QString& suffix);

    // Ask the teacher; tests replace them.
    std::function<QString()> chooseFolder;
    std::function<QString(const QString& suffix)> chooseReportFile;
    // Whether student programs can be run here; tests replace it with a refusal.
    std::function<check::sandbox::Availability()> probeSandbox = check::sandbox::probe;

    QListWidget* folderList = nullptr;
    QPushButton* addFolderButton = nullptr;
    QPushButton* clearFoldersButton = nullptr;
    QPushButton* startButton = nullptr;
    QPushButton* stopButton = nullptr;
    QProgressBar* progressBar = nullptr;
    QLabel* progressLabel = nullptr;
    QLabel* statusLabel = nullptr;
    QTableWidget* resultTable = nullptr;
    QLabel* detailTitle = nullptr;
    QPlainTextEdit* programView = nullptr;
    QPlainTextEdit* caseView = nullptr;
    QPushButton* csvButton = nullptr;
    QPushButton* htmlButton = nullptr;

  signals:
    // The check ended: done, stopped, or refused; the page shows which.
    void finished();

  private:
    void progressFromWorker(const check::Progress& now);
    void showProgress();
    void finish();
    void fillTable();
    void clearResults();
    void showStatus(const QString& text, bool problem);
    void setRunning(bool running);

    check::CheckSetup m_setup;
    QThread* m_thread = nullptr;
    int m_runs = 0; // checks started
    std::atomic<bool> m_cancel{false};
    std::mutex m_lock; // guards the three below, shared with the check's thread
    check::Progress m_latest;
    bool m_progressPosted = false;
    check::ClassResult m_outcome;
    check::ClassResult m_result;
    QList<int> m_columnTasks; // per column of the table: the task, or 0
};
