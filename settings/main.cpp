#include "settings/lesson_facts.h"
#include "settings/settings_tool.h"
#include "settings/settings_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[]) {
    // Without arguments the teacher gets the window; the command line needs no display.
    if (argc <= 1) {
        QApplication app(argc, argv);
        SettingsWindow window(builtInLesson());
        window.show();
        return app.exec();
    }
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int code = runSettingsTool(app.arguments(), builtInLesson(), out, err);
    out.flush();
    err.flush();
    return code;
}
