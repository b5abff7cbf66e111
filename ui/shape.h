#pragma once

#include "ui/control.h"

// A filled rectangle.
class Shape : public Control {
  public:
    explicit Shape(QWidget* parent);
    void setFillColor(quint32 color) { setBackColor(color); }
};
