// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/lesson_facts.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

// The built-in lesson with point texts of known lengths, so that viewing times can be
// pushed past their limits whatever texts the lesson ships.
LessonFacts testLesson();

struct ToolRun {
    int code = -1;
    QString out;
    QString err;
};

// Runs the settings tool in-process as `vesno-settings <arguments>`.
ToolRun runTool(QStringList arguments, const LessonFacts& lesson);

// The file's bytes; "<missing>" when it cannot be read.
QByteArray fileBytes(const QString& path);

// Every file below `folder` with its bytes, to tell that nothing in it changed.
QMap<QString, QByteArray> folderSnapshot(const QString& folder);

// Whether a message is Bulgarian: with what it quotes („...“), the options and commands
// it names and the program's own name taken out, no Latin letter is left.
bool isBulgarianMessage(const QString& message);
