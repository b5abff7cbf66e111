// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPalette>
#include <QPointer>
#include <QString>
#include <QWidget>

// Asks for a control that the student never sees: it keeps its contents as plain data
// behind the same operations, with no widget, since widgets cost time and memory even
// when hidden.
struct HiddenData {
    explicit HiddenData() = default;
};

// What every control of a lesson window has: a place in twips, visibility, enabled
// state, tool-tip, colours and font. The control owns its widget, if it has one.
class Control {
  public:
    // A null widget makes a hidden data control: every property is kept, nothing shown.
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
    // Gives the keyboard focus to the control, in its window, now or when it is shown.
    void setFocus();

    QString toolTip() const;
    // The tool-tip is also what assistive technology reads as the control's description.
    void setToolTip(const QString& text);
    // What assistive technology calls the control: its caption or its role in the window;
    // without one, its tool-tip.
    QString accessibleName() const { return m_accessibleName; }
    void setAccessibleName(const QString& name);

    quint32 backColor() const { return m_backColor; }
    void setBackColor(quint32 color);
    quint32 foreColor() const { return m_foreColor; }
    void setForeColor(quint32 color);

    QString fontName() const;
    void setFontName(const QString& name);
    double fontSize() const;
    void setFontSize(double points);

  protected:
    // The name a control goes by when it was given none. The lesson's tool-tips mostly say
    // what a control is.
    virtual QString fallbackAccessibleName() const { return toolTip().simplified(); }
    void refreshAccessibleName();

    virtual QPalette::ColorRole backgroundRole() const { return QPalette::Window; }
    virtual QPalette::ColorRole foregroundRole() const { return QPalette::WindowText; }
    // Whether a back colour is painted; a see-through control keeps the colour but lets
    // what lies under it show.
    virtual bool paintsBackColor() const { return true; }

  private:
    QPointer<QWidget> m_widget;
    double m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    bool m_visible = true;
    // Kept here only for a control without a widget; a widget keeps its own.
    bool m_enabled = true;
    QString m_toolTip;
    QString m_accessibleName;
    QString m_fontName;
    double m_fontSize = 0;
    bool m_sizeFixed = false;
    quint32 m_backColor = 0xFFFFFF;
    quint32 m_foreColor = 0;
};
