#pragma once

#include <QPalette>
#include <QPointer>
#include <QString>
#include <QWidget>

// What every control of a lesson window has: a place in twips, visibility, enabled
// state, tool-tip, colours and font. The control owns its widget.
class Control {
  public:
    explicit Control(QWidget* widget);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    QWidget* widget() const { return m_widget; }

    double left() const { return m_left; }
    double top() const { return m_top; }
    double width() const { return m_width; }
    double height() const { return m_height; }
    void move(double left, double top, double width, double height);
    void setLeft(double v) { move(v, m_top, m_width, m_height); }
    void setTop(double v) { move(m_left, v, m_width, m_height); }
    void setWidth(double v) { move(m_left, m_top, v, m_height); }
    void setHeight(double v) { move(m_left, m_top, m_width, v); }
    // A control whose size is fixed keeps whatever size move() gives it, so a new text
    // never asks its window to lay itself out again (for texts that change every second).
    void setSizeFixed(bool fixed);

    // The control's own flag, as the lesson set it; the widget also needs its window shown.
    bool visible() const { return m_visible; }
    void setVisible(bool visible);
    bool enabled() const;
    void setEnabled(bool enabled);

    QString toolTip() const;
    void setToolTip(const QString& text);

    quint32 backColor() const { return m_backColor; }
    void setBackColor(quint32 color);
    quint32 foreColor() const { return m_foreColor; }
    void setForeColor(quint32 color);

    QString fontName() const;
    void setFontName(const QString& name);
    double fontSize() const;
    void setFontSize(double points);

  protected:
    virtual QPalette::ColorRole backgroundRole() const { return QPalette::Window; }
    virtual QPalette::ColorRole foregroundRole() const { return QPalette::WindowText; }

  private:
    QPointer<QWidget> m_widget;
    double m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    bool m_visible = true;
    bool m_sizeFixed = false;
    quint32 m_backColor = 0xFFFFFF;
    quint32 m_foreColor = 0;
};
