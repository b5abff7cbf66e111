#include "tests/support/settings_tool_run.h"

#include "settings/settings_tool.h"

#include <QTextStream>

ToolRun runTool(QStringList arguments, const LessonFacts& lesson) {
    arguments.prepend(QStringLiteral("vesno-settings"));
    ToolRun run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    run.code = runSettingsTool(arguments, lesson, out, err);
    out.flush();
    err.flush();
    return run;
}
