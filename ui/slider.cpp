// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/slider.h"

#include <QSlider>

Slider::Slider(QWidget* parent)
    : Control(new QSlider(Qt::Horizontal, parent)), m_slider(static_cast<QSlider*>(widget())) {
    m_slider->setRange(0, 255);
    m_slider->setSingleStep(1);
    // Arrow keys move one step and page keys sixteen; each changes the value and so reaches
    // onScroll.
    m_slider->setPageStep(16);
    m_slider->setTickPosition(QSlider::TicksBelow);
    m_slider->setTickInterval(32);
    // valueChanged fires for drags, clicks on the groove and keys alike.
    connect(m_slider, &QSlider::valueChanged, this, [this] {
        if (onScroll)
            onScroll();
    });
}

int Slider::value() const { return m_slider->value(); }

void Slider::setValue(int value) {
    // A value outside 0..255 is clamped by the slider, and blocking keeps this change from running
    // onScroll.
    const QSignalBlocker quiet(m_slider);
    m_slider->setValue(value);
}
