// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson player as it starts for a student, with a probe that reports its first
// paint: the program measured by the start-up benchmark.
#include "app/program.h"
#include "bench/first_paint_probe.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Весно"));
    FirstPaintProbe probe(FirstPaintProbe::askedToExit(argc, argv));
    Program program;
    program.start();
    QApplication::setQuitOnLastWindowClosed(false);
    return QApplication::exec();
}
