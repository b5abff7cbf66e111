// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/label.h"

#include <QLabel>

Label::Label(QWidget* parent)
    : Control(new QLabel(parent)), m_label(static_cast<QLabel*>(widget())) {
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label->setWordWrap(true);
}

QString Label::caption() const { return m_label->text(); }

void Label::setCaption(const QString& caption) {
    // Labels that change every second must not re-lay out their window for the same text.
    if (m_label->text() != caption)
        m_label->setText(caption);
}

void Label::setCentered(bool centered) {
    m_label->setAlignment(centered ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignTop));
}

void Label::setSeeThrough(bool seeThrough) {
    m_seeThrough = seeThrough;
    // An opaque label paints its colour from the next one it is given.
    if (seeThrough)
        m_label->setAutoFillBackground(false);
}
