// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shape.h"

#include <QWidget>

Shape::Shape(QWidget* parent) : Control(new QWidget(parent)) {
    // Clicks pass through to whatever lies under the rectangle.
    widget()->setAttribute(Qt::WA_TransparentForMouseEvents);
}
