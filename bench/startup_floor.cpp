// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for the start-up benchmark: the simplest Qt program of the lesson window's
// size. A main window with a menu bar and 20 widgets, one JPEG and one GIF shown, and
// 42 KB of text read from a resource, with nothing of the lesson's own logic. Given
// --idle-timers it also runs two 100 ms timers that empty the clipboard.
#include "bench/first_paint_probe.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTimer>
#include <cstring>

namespace {

QString resourceText(const char* name) {
    QFile file(QStringLiteral(":/floor/") + QLatin1String(name));
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    FirstPaintProbe probe(FirstPaintProbe::askedToExit(argc, argv));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Под: урочно съдържание"));
    QMenuBar* bar = window.menuBar();
    for (const char* title : {"Изход", "Фокус", "Цвят/шрифт", "Задачи/Речник"})
        bar->addAction(QString::fromUtf8(title));
    QMenu* information = bar->addMenu(QStringLiteral("Информация за урока"));
    for (int i = 1; i <= 9; ++i)
        information->addAction(QStringLiteral("Точка %1").arg(i));
    QMenu* about = bar->addMenu(QStringLiteral("Автори"));
    for (int i = 1; i <= 3; ++i)
        about->addAction(QStringLiteral("Автор %1").arg(i));

    auto* surface = new QWidget;
    window.setCentralWidget(surface);
    window.resize(792, 566);

    // 20 widgets: 3 text boxes, 1 list, 2 pictures, 10 labels, 4 bars.
    const QString text =
        resourceText("text1.txt") + resourceText("text2.txt") + resourceText("text3.txt");
    for (int i = 0; i < 3; ++i) {
        auto* edit = new QPlainTextEdit(surface);
        edit->setGeometry(80, 10 + i * 150, 620, 140);
        edit->setPlainText(i == 1 ? text.left(4000) : QStringLiteral("Текст %1").arg(i));
    }
    auto* list = new QListWidget(surface);
    list->setGeometry(80, 460, 620, 60);
    list->addItems({QStringLiteral("1. Първа точка"), QStringLiteral("2. Втора точка"),
                    QStringLiteral("3. Трета точка")});
    const char* pictures[] = {"picture.jpg", "picture.gif"};
    for (int i = 0; i < 2; ++i) {
        auto* picture = new QLabel(surface);
        picture->setGeometry(5 + i * 40, 170, 70, 140);
        picture->setPixmap(QPixmap(QStringLiteral(":/floor/") + QLatin1String(pictures[i])));
    }
    for (int i = 0; i < 10; ++i) {
        auto* label = new QLabel(QStringLiteral("%1").arg(i), surface);
        label->setGeometry(710, 10 + i * 30, 70, 24);
        label->setToolTip(QStringLiteral("Надпис %1").arg(i));
    }
    for (int i = 0; i < 4; ++i) {
        auto* bar = new QLabel(surface);
        bar->setGeometry(760, 320 + i * 20, 13, 15);
        QPalette palette = bar->palette();
        palette.setColor(QPalette::Window, QColor(192, 192, 0));
        bar->setPalette(palette);
        bar->setAutoFillBackground(true);
    }
    // For the idle benchmark: the lesson's two 100 ms timers, both emptying the clipboard.
    QTimer timers[2];
    if (argc > 1 && std::strcmp(argv[argc - 1], "--idle-timers") == 0)
        for (QTimer& timer : timers) {
            QObject::connect(&timer, &QTimer::timeout,
                             [] { QGuiApplication::clipboard()->clear(); });
            timer.start(100);
        }
    window.show();
    return QApplication::exec();
}
