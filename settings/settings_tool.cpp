// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_tool.h"

#include "settings/check_command.h"
#include "settings/command_line.h"
#include "settings/configuration_file.h"
#include "settings/configuration_view.h"
#include "settings/scramble_lesson.h"

#include <QDir>

namespace {

// The lock-out warning is worked out before anything else so that `--strict` can refuse before any
// bytes are encoded or written. With `--dry-run` the request is encoded and then read back through
// `viewConfiguration`, so the table shows what the file would hold rather than what was asked.
// Without either flag, `saveConfiguration` writes the file. Each failure picks `kExitBadRequest`
// or `kExitFileProblem` from the flag the failing call reports.
int write(const SettingsCommand& command, const LessonFacts& lesson, QTextStream& out,
          QTextStream& err) {
    const QString warning = lockOutWarning(command.request);
    // Under `--strict` any lock-out warning ends the command with `kExitBadRequest`, and no file
    // is touched.
    if (!warning.isEmpty() && command.strict) {
        err << warning << QStringLiteral(" Файлът не е записан (--strict).") << "\n";
        return kExitBadRequest;
    }
    if (command.dryRun) {
        QString problem;
        bool badRequest = false;
        const QByteArray bytes = encodeRequest(lesson, command.request, problem, badRequest);
        // Empty bytes mean encoding failed; `badRequest` tells a value the lesson refuses apart
        // from a file problem.
        if (bytes.isEmpty()) {
            err << problem << "\n";
            return badRequest ? kExitBadRequest : kExitFileProblem;
        }
        // Without `--strict` the warning is only a note, printed to `err` after the request has
        // been accepted.
        if (!warning.isEmpty())
            err << QStringLiteral("Внимание: ") << warning << "\n";
        out << QStringLiteral("Проба (--dry-run): нищо не е записано. В „%1“ би се записало:")
                   .arg(QDir::toNativeSeparators(command.outputPath))
            << "\n\n"
            << configurationTable(viewConfiguration(bytes, lesson), lesson);
        return kExitDone;
    }
    const SaveOutcome outcome = saveConfiguration(command.outputPath, lesson, command.request);
    if (!outcome.saved) {
        err << outcome.message << "\n";
        return outcome.badRequest ? kExitBadRequest : kExitFileProblem;
    }
    if (!warning.isEmpty())
        err << QStringLiteral("Внимание: ") << warning << "\n";
    out << outcome.message << "\n";
    return kExitDone;
}

// Any load problem ends with `kExitFileProblem` and no table. The lock-out warning is checked
// against the request read from the file and goes to `out`, as part of the report.
int show(const SettingsCommand& command, const LessonFacts& lesson, QTextStream& out,
         QTextStream& err) {
    const LoadedConfiguration loaded = loadConfiguration(command.inputPath, lesson);
    if (!loaded.problem.isEmpty()) {
        err << loaded.problem << "\n";
        return kExitFileProblem;
    }
    out << configurationTable(viewConfiguration(loaded.bytes, lesson), lesson);
    const QString warning = lockOutWarning(loaded.request);
    if (!warning.isEmpty())
        out << "\n" << QStringLiteral("Внимание: ") << warning << "\n";
    return kExitDone;
}

} // namespace

int runSettingsTool(const QStringList& arguments, const LessonFacts& lesson, QTextStream& out,
                    QTextStream& err) {
    const SettingsCommand command = parseSettingsCommand(arguments, lesson);
    if (!command.problem.isEmpty()) {
        err << command.problem;
        // The pointer to `--help` is added only for command-line mistakes, not for a file that
        // could not be used.
        if (!command.fileProblem)
            err << QStringLiteral(" Помощ: vesno-settings --help");
        err << "\n";
        return command.fileProblem ? kExitFileProblem : kExitBadRequest;
    }
    switch (command.kind) {
    case SettingsCommand::Kind::Help:
        out << settingsToolHelp(lesson);
        return kExitDone;
    case SettingsCommand::Kind::Write:
        return write(command, lesson, out, err);
    case SettingsCommand::Kind::Show:
        return show(command, lesson, out, err);
    case SettingsCommand::Kind::Scramble:
        return scrambleLessonFolder(command.inputPath, command.outputPath, out, err);
    case SettingsCommand::Kind::Check:
        return runClassCheck(command, out, err);
    }
    // Reached when `command.kind` matches none of the cases above; it is treated as a bad request.
    return kExitBadRequest;
}
