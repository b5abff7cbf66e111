// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTimer>
#include <functional>

// A lesson timer: an interval and an enabled flag. Tests switch the clock off for all
// timers and drive the ticks themselves.
class Timer {
  public:
    explicit Timer(int intervalMs, bool enabled);

    std::function<void()> onTick;

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    int interval() const { return m_timer.interval(); }
    void tick();

    static void setClockRunning(bool running);

  private:
    QTimer m_timer;
    bool m_enabled = false;
};
