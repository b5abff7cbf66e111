#pragma once

#include "settings/lesson_facts.h"
#include "settings/settings_request.h"

#include <QString>
#include <QStringList>

// The tool's command line, understood. Values are taken as given; whether the player
// accepts them is requestProblem()'s business.
struct SettingsCommand {
    enum class Kind { Help, Write, Show, Scramble };
    Kind kind = Kind::Help;
    SettingsRequest request; // Write: defaults, then the preset, then every other option
    QString outputPath;      // Write: empty for <lesson code>.VFG in the current folder;
                             // Scramble: the new lesson folder
    QString inputPath;       // Show; Scramble: the lesson folder to copy
    QString problem;         // non-empty when the command line itself is wrong
};

// `arguments[0]` is the program's name, as QCoreApplication::arguments() gives it.
SettingsCommand parseSettingsCommand(const QStringList& arguments, const LessonFacts& lesson);
