// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/control.h"

#include "ui/colors.h"
#include "ui/twips.h"

// A null widget makes a data-only control: it starts hidden, and its colours keep the member
// defaults (white back, black fore). Otherwise both colours are read from the widget's palette, so
// backColor() and foreColor() report what is actually painted.
Control::Control(QWidget* widget) : m_widget(widget) {
    if (!widget) {
        m_visible = false;
        return;
    }
    m_backColor = colors::fromQColor(widget->palette().color(QPalette::Window));
    m_foreColor = colors::fromQColor(widget->palette().color(QPalette::WindowText));
}

// The QPointer reads null once the widget is destroyed elsewhere, for instance with its parent
// window, and deleting null does nothing.
Control::~Control() { delete m_widget.data(); }

void Control::move(double left, double top, double width, double height) {
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    // The twips are stored before this check, so a control without a widget still reports the
    // place it was given.
    if (!m_widget)
        return;
    const QRect place = twips::toPixelRect(left, top, width, height);
    // The new fixed size must be set before setGeometry, because the old minimum and maximum would
    // otherwise clamp the new geometry.
    if (m_sizeFixed)
        m_widget->setFixedSize(place.size());
    m_widget->setGeometry(place);
}

void Control::setSizeFixed(bool fixed) {
    m_sizeFixed = fixed;
    if (fixed) {
        m_widget->setFixedSize(m_widget->size());
        return;
    }
    // Unfixing lifts the bounds that setFixedSize set, and the current size stays as it is.
    m_widget->setMinimumSize(0, 0);
    m_widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void Control::setVisible(bool visible) {
    m_visible = visible;
    if (m_widget)
        m_widget->setVisible(visible);
}

// With a widget, its own state is read, which is also false while an ancestor is disabled.
bool Control::enabled() const { return m_widget ? m_widget->isEnabled() : m_enabled; }

void Control::setEnabled(bool enabled) {
    m_enabled = enabled;
    if (m_widget)
        m_widget->setEnabled(enabled);
}

void Control::setFocus() {
    if (m_widget)
        m_widget->setFocus();
}

QString Control::toolTip() const { return m_widget ? m_widget->toolTip() : m_toolTip; }

void Control::setToolTip(const QString& text) {
    m_toolTip = text;
    if (!m_widget)
        return;
    m_widget->setToolTip(text);
    // Line breaks and runs of spaces in the tool-tip collapse to single spaces.
    m_widget->setAccessibleDescription(text.simplified());
    // The name can fall back to the tool-tip, so it is refreshed on every tool-tip change.
    refreshAccessibleName();
}

void Control::setAccessibleName(const QString& name) {
    m_accessibleName = name;
    refreshAccessibleName();
}

void Control::refreshAccessibleName() {
    if (m_widget)
        m_widget->setAccessibleName(m_accessibleName.isEmpty() ? fallbackAccessibleName()
                                                               : m_accessibleName);
}

void Control::setBackColor(quint32 color) {
    m_backColor = color;
    if (!m_widget)
        return;
    QPalette p = m_widget->palette();
    p.setColor(backgroundRole(), colors::toQColor(color));
    m_widget->setPalette(p);
    // A control that paints no back colour keeps the palette entry but leaves autofill off.
    m_widget->setAutoFillBackground(paintsBackColor());
}

void Control::setForeColor(quint32 color) {
    m_foreColor = color;
    if (!m_widget)
        return;
    QPalette p = m_widget->palette();
    p.setColor(foregroundRole(), colors::toQColor(color));
    m_widget->setPalette(p);
}

QString Control::fontName() const { return m_widget ? m_widget->font().family() : m_fontName; }

void Control::setFontName(const QString& name) {
    m_fontName = name;
    if (!m_widget)
        return;
    QFont f = m_widget->font();
    f.setFamily(name);
    m_widget->setFont(f);
}

double Control::fontSize() const { return m_widget ? m_widget->font().pointSizeF() : m_fontSize; }

void Control::setFontSize(double points) {
    // A size of zero or below is ignored, so the stored and shown sizes stay as they were.
    if (points <= 0)
        return;
    m_fontSize = points;
    if (!m_widget)
        return;
    QFont f = m_widget->font();
    f.setPointSizeF(points);
    m_widget->setFont(f);
}
