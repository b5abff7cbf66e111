// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/check_command.h"

#include "check/check_lesson.h"
#include "check/check_report.h"
#include "check/class_check.h"
#include "check/class_reader.h"
#include "content/task_cases.h"
#include "platform/whole_file.h"
#include "settings/settings_tool.h"

#include <QDir>
#include <chrono>
#include <unistd.h>

int runClassCheck(const SettingsCommand& command, QTextStream& out, QTextStream& err) {
    const check::CheckLesson lesson = check::builtInCheckLesson();
    QList<QList<task_cases::Case>> cases;
    for (int t = 1; t <= lesson.taskCount; ++t) {
        QString problem;
        cases << task_cases::ofTask(t, &problem);
        if (!problem.isEmpty()) {
            err << QStringLiteral("Тестовете на задача %1 не могат да се прочетат: %2")
                       .arg(t)
                       .arg(problem)
                << "\n";
            return kExitCannotRun;
        }
    }
    const check::ClassFolders folders = check::readClass(command.folders, lesson);
    if (!folders.problem.isEmpty()) {
        err << folders.problem << "\n";
        return kExitFileProblem;
    }

    // The progress line is for a person at a terminal; redirected output gets only results.
    const bool terminal = isatty(STDERR_FILENO) == 1;
    auto shown = std::chrono::steady_clock::time_point();
    auto progress = [&](const check::Progress& now) {
        if (!terminal || std::chrono::steady_clock::now() - shown < std::chrono::milliseconds(200))
            return;
        shown = std::chrono::steady_clock::now();
        err << QStringLiteral("\rПрограми: %1 от %2, случаи: %3 от %4")
                   .arg(now.programsDone)
                   .arg(now.programs)
                   .arg(now.casesRun)
                   .arg(now.cases);
        if (now.secondsLeft >= 0)
            err << QStringLiteral(", остават около %1").arg(check::durationText(now.secondsLeft));
        err << QStringLiteral("   ");
        err.flush();
    };
    check::ClassCheckOptions options;
    options.jobs = command.jobs;
    const check::ClassResult result = check::checkClass(folders, cases, options, progress);
    if (terminal) {
        err << "\r" << QString(78, QLatin1Char(' ')) << "\r";
        err.flush();
    }
    if (!result.ran) {
        err << QStringLiteral("Проверката не е направена. ") << result.problem << "\n";
        return kExitCannotRun;
    }
    out << check::summaryTable(result);

    int code = kExitDone;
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
