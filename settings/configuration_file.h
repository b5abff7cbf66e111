// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/lesson_facts.h"
#include "settings/settings_request.h"

#include <QByteArray>
#include <QString>

// Reading and writing a lesson's configuration file. The command line and the window both
// go through these, so a file made in either is the same file.

struct LoadedConfiguration {
    QByteArray bytes;        // the file as read, when the lesson accepts it
    SettingsRequest request; // what the file says, as a request that writes it again
    QString problem;         // a sentence naming the file; empty when it was read
};

LoadedConfiguration loadConfiguration(const QString& path, const LessonFacts& lesson);

// Where `write` puts the file when no name is given: <lesson code>.VFG in the current folder.
QString defaultConfigurationPath(const LessonFacts& lesson);

// The name an old file is kept under before it is replaced.
QString backupPath(const QString& path);

struct SaveOutcome {
    bool saved = false;
    bool badRequest = false; // the request itself was wrong, not the file
    QString message;         // what happened, for the teacher
};

// Checks the request, encodes it, keeps an existing file as backupPath(path) and then
// replaces it whole. Nothing is changed unless everything worked.
SaveOutcome saveConfiguration(const QString& path, const LessonFacts& lesson,
                              const SettingsRequest& request);

// The bytes a request becomes; empty, with `problem` set, when it cannot be written.
QByteArray encodeRequest(const LessonFacts& lesson, const SettingsRequest& request,
                         QString& problem, bool& badRequest);
