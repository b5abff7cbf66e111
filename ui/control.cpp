#include "ui/control.h"

#include "ui/colors.h"
#include "ui/twips.h"

Control::Control(QWidget* widget) : m_widget(widget) {
    m_backColor = colors::fromQColor(widget->palette().color(QPalette::Window));
    m_foreColor = colors::fromQColor(widget->palette().color(QPalette::WindowText));
}

Control::~Control() { delete m_widget.data(); }

void Control::move(double left, double top, double width, double height) {
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    if (!m_widget)
        return;
    const QRect place = twips::toPixelRect(left, top, width, height);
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
    m_widget->setMinimumSize(0, 0);
    m_widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void Control::setVisible(bool visible) {
    m_visible = visible;
    m_widget->setVisible(visible);
}

bool Control::enabled() const { return m_widget->isEnabled(); }
void Control::setEnabled(bool enabled) { m_widget->setEnabled(enabled); }

QString Control::toolTip() const { return m_widget->toolTip(); }
void Control::setToolTip(const QString& text) { m_widget->setToolTip(text); }

void Control::setBackColor(quint32 color) {
    m_backColor = color;
    QPalette p = m_widget->palette();
    p.setColor(backgroundRole(), colors::toQColor(color));
    m_widget->setPalette(p);
    m_widget->setAutoFillBackground(true);
}

void Control::setForeColor(quint32 color) {
    m_foreColor = color;
    QPalette p = m_widget->palette();
    p.setColor(foregroundRole(), colors::toQColor(color));
    m_widget->setPalette(p);
}

QString Control::fontName() const { return m_widget->font().family(); }

void Control::setFontName(const QString& name) {
    QFont f = m_widget->font();
    f.setFamily(name);
    m_widget->setFont(f);
}

double Control::fontSize() const { return m_widget->font().pointSizeF(); }

void Control::setFontSize(double points) {
    if (points <= 0)
        return;
    QFont f = m_widget->font();
    f.setPointSizeF(points);
    m_widget->setFont(f);
}
