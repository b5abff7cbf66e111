// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

// Watches the application for its first painted window. Once that paint has been
// flushed to the screen it prints "first_paint_ns=<CLOCK_REALTIME in ns>" on standard
// output; with `exitAtFirstPaint` the process then ends at once, so that an instruction
// count taken over the whole run covers exactly start to first paint.
class FirstPaintProbe : public QObject {
  public:
    explicit FirstPaintProbe(bool exitAtFirstPaint);
    static bool askedToExit(int argc, char** argv);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void report();

    bool m_exit;
    bool m_seen = false;
};
