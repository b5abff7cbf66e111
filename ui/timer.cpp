// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/timer.h"

namespace {
// Shared by every timer and read only in setEnabled.
bool clockRunning = true;
}

Timer::Timer(int intervalMs, bool enabled) {
    m_timer.setInterval(intervalMs);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
    setEnabled(enabled);
}

void Timer::setEnabled(bool enabled) {
    m_enabled = enabled;
    // With the clock off, an enabled timer stays stopped yet still reports enabled; ticks then
    // come only from calls to tick.
    if (enabled && clockRunning)
        m_timer.start();
    else
        m_timer.stop();
}

void Timer::tick() {
    if (onTick)
        onTick();
}

// Starts or stops no timer already made; each one sees the change at its next setEnabled.
void Timer::setClockRunning(bool running) { clockRunning = running; }
