#include "settings/lesson_facts.h"
#include "settings/settings_tool.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int code = runSettingsTool(app.arguments(), builtInLesson(), out, err);
    out.flush();
    err.flush();
    return code;
}
