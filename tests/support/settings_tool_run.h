#pragma once

#include "settings/lesson_facts.h"

#include <QString>
#include <QStringList>

// What one run of the settings tool said and returned.
struct ToolRun {
    int code = -1;
    QString out;
    QString err;
};

// Runs the settings tool in this process; `arguments` come after the program's name.
ToolRun runTool(QStringList arguments, const LessonFacts& lesson);
