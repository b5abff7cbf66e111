// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/check_command.h"

#include "check/check_report.h"
#include "check/class_check.h"
#include "check/class_reader.h"
#include "platform/whole_file.h"
#include "settings/settings_tool.h"

#include <QDir>
#include <chrono>
#include <unistd.h>

// A missing built-in setup and an unreadable class folder both stop the run before any program is
// compiled, and each returns its own exit code. Once the check has run, the summary table is
// printed before any report is written. Each requested report is still tried after an earlier one
// fails, and any failed write makes the result kExitFileProblem.
int runClassCheck(const SettingsCommand& command, QTextStream& out, QTextStream& err) {
    const check::CheckSetup setup = check::builtInCheckSetup();
    if (!setup.problem.isEmpty()) {
        err << setup.problem << "\n";
        return kExitCannotRun;
    }
    const check::ClassFolders folders = check::readClass(command.folders, setup.lesson);
    if (!folders.problem.isEmpty()) {
        err << folders.problem << "\n";
        return kExitFileProblem;
    }

    // The progress line is for a person at a terminal; redirected output gets only results.
    const bool terminal = isatty(STDERR_FILENO) == 1;
    // The time point starts at the clock's epoch, so the first call is compared against that
    // starting point. After that, progress is drawn at most once every 200 ms, which keeps
    // terminal writes rare even though the check reports after every case.
    auto shown = std::chrono::steady_clock::time_point();
    auto progress = [&](const check::Progress& now) {
        if (!terminal || std::chrono::steady_clock::now() - shown < std::chrono::milliseconds(200))
            return;
        shown = std::chrono::steady_clock::now();
        // "\r" returns to the start of the line, so each update overwrites the last one. The
        // trailing spaces cover the end of a longer earlier text.
        err << "\r" << check::progressText(now) << "   ";
        err.flush();
    };
    check::ClassCheckOptions options = setup.options;
    options.jobs = command.jobs;
    const check::ClassResult result = check::checkClass(folders, setup.cases, options, progress);
    if (terminal) {
        // The line is blanked with 78 spaces and the cursor returned, so the table does not start
        // after leftover progress text. This happens only on a terminal, the one place progress
        // was drawn.
        err << "\r" << QString(78, QLatin1Char(' ')) << "\r";
        err.flush();
    }
    if (!result.ran) {
        err << QStringLiteral("Проверката не е направена. ") << result.problem << "\n";
        return kExitCannotRun;
    }
    out << check::summaryTable(result);

    int code = kExitDone;
    // A report's bytes are built only when its path was given. The empty arrays for the others are
    // never written, because the loop skips empty paths.
    const std::pair<QString, QByteArray> reports[] = {
        {command.csvPath, command.csvPath.isEmpty() ? QByteArray() : check::csvReport(result)},
        {command.htmlPath, command.htmlPath.isEmpty() ? QByteArray() : check::htmlReport(result)},
    };
    for (const auto& [path, bytes] : reports) {
        if (path.isEmpty())
            continue;
        const QString reason = saveWholeFile(path, bytes);
        if (reason.isEmpty()) {
            out << QStringLiteral("Записан е „%1“.").arg(QDir::toNativeSeparators(path)) << "\n";
        } else {
            err << QStringLiteral("„%1“ не е записан: %2")
                       .arg(QDir::toNativeSeparators(path), reason)
                << "\n";
            code = kExitFileProblem;
        }
    }
    return code;
}
