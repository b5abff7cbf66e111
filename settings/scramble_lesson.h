// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTextStream>

// Writes into `target` a copy of the lesson folder `source` whose task texts are stored
// scrambled, so that a lesson built from it (cmake -DVESNO_LESSON_DIR=<target>) carries
// no readable solutions. `target` must not exist yet, or be an empty folder. On any
// problem nothing is left in `target`. Returns the settings tool's exit code.
int scrambleLessonFolder(const QString& source, const QString& target, QTextStream& out,
                         QTextStream& err);
