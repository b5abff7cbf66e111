// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program.h"
#include "ui/translations.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Весно"));
    translations::installQtBulgarian();
    Program program;
    program.start();
    // The lesson ends only through its own exit, never because a window was closed.
    QApplication::setQuitOnLastWindowClosed(false);
    return program.hasEnded() ? 0 : QApplication::exec();
}
