// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/lesson_facts.h"
#include "settings/settings_tool.h"
#include "settings/settings_window.h"
#include "ui/translations.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTextStream>

namespace {

// Qt ends the program with an English complaint when it finds no screen; the teacher is
// told in Bulgarian instead.
bool hasScreen() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace

int main(int argc, char* argv[]) {
    // Without arguments the teacher gets the window; the command line needs no display.
    if (argc <= 1) {
        if (!hasScreen()) {
            QTextStream err(stderr);
            err << QStringLiteral("Няма графичен екран, на който да се покаже прозорецът за "
                                  "настройка. От командния ред: vesno-settings --help")
                << "\n";
            return kExitBadRequest;
        }
        QApplication app(argc, argv);
        translations::installQtBulgarian();
        SettingsWindow window(builtInLesson());
        window.openFolderFile();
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
