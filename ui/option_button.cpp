// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/option_button.h"

#include <QRadioButton>

OptionButton::OptionButton(QWidget* parent)
    : Control(new QRadioButton(parent)), m_button(static_cast<QRadioButton*>(widget())) {
    // clicked comes only from the student's mouse or key, not from setChecked, so setValue never
    // reaches onClick.
    connect(m_button, &QRadioButton::clicked, this, [this] {
        if (onClick)
            onClick();
    });
}

bool OptionButton::value() const { return m_button->isChecked(); }

void OptionButton::setValue(bool chosen) {
    // Blocking also silences toggled for any other listener.
    const QSignalBlocker quiet(m_button);
    m_button->setChecked(chosen);
}
