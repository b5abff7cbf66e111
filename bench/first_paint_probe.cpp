// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/first_paint_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <unistd.h>

FirstPaintProbe::FirstPaintProbe(bool exitAtFirstPaint) : m_exit(exitAtFirstPaint) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool FirstPaintProbe::askedToExit(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--exit-at-first-paint") == 0)
            return true;
    return false;
}

bool FirstPaintProbe::eventFilter(QObject* watched, QEvent* event) {
    if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType()) {
        m_seen = true;
        // The backing store is flushed right after the paint pass that this event
        // belongs to; a zero timer runs once that pass is over.
        QTimer::singleShot(0, this, [this] { report(); });
    }
    return QObject::eventFilter(watched, event);
}

void FirstPaintProbe::report() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::printf("first_paint_ns=%lld\n",
                static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    std::fflush(stdout);
    if (m_exit)
        _exit(0);
}
