// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/control.h"

#include <QObject>
#include <functional>

class QSlider;

// A horizontal slider over 0..255. Only the student's moves, by mouse or keyboard, run
// onScroll; a value set from code runs nothing.
class Slider : public QObject, public Control {
    Q_OBJECT
  public:
    explicit Slider(QWidget* parent);

    std::function<void()> onScroll;

    int value() const;
    void setValue(int value);

  private:
    QSlider* m_slider;
};
