// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/lesson_facts.h"
#include "settings/settings_request.h"

#include <QString>
#include <QStringList>

// The tool's command line, understood. Values are taken as given; whether the player
// accepts them is requestProblem()'s business.
struct SettingsCommand {
    enum class Kind { Help, Write, Show, Scramble, Check };
    Kind kind = Kind::Help;
    SettingsRequest request;  // Write: defaults or --from, the preset, then every other option
    QString outputPath;       // Write: where the file goes; Scramble: the new lesson folder
    QString inputPath;        // Show; Write with --from; Scramble: the lesson folder to copy
    bool dryRun = false;      // Write: show what would be written, write nothing
    bool strict = false;      // Write: refuse a configuration that locks the student out
    QString problem;          // non-empty when the command line itself is wrong
    bool fileProblem = false; // the problem is a file that could not be read
    QStringList folders;      // Check: the class's folders
    QString csvPath;          // Check: where the CSV report goes, if anywhere
    QString htmlPath;         // Check: where the HTML page goes, if anywhere
    int jobs = 0;             // Check: workers; 0 for one per core
};

// `arguments[0]` is the program's name, as QCoreApplication::arguments() gives it.
SettingsCommand parseSettingsCommand(const QStringList& arguments, const LessonFacts& lesson);
