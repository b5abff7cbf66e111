// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/control.h"

// A filled rectangle.
class Shape : public Control {
  public:
    explicit Shape(QWidget* parent);
    void setFillColor(quint32 color) { setBackColor(color); }
};
