// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/control.h"

#include <QObject>
#include <functional>

class QPlainTextEdit;

// A multi-line text box. Its text is held with CR LF line breaks, whatever the widget
// uses, so lengths count a line break as two characters. A hidden data text box
// (HiddenData) keeps the same text with no widget.
class TextBox : public QObject, public Control {
    Q_OBJECT
  public:
    explicit TextBox(QWidget* parent);
    explicit TextBox(HiddenData);

    std::function<void()> onGotFocus;

    QString text() const;
    void setText(const QString& text);
    // Cheaper than text().isEmpty() for a box holding a long text.
    bool isEmpty() const;
    bool locked() const { return m_locked; }
    void setLocked(bool locked);
    void setCentered(bool centered);

  protected:
    QPalette::ColorRole backgroundRole() const override { return QPalette::Base; }
    QPalette::ColorRole foregroundRole() const override { return QPalette::Text; }
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPlainTextEdit* m_edit = nullptr;
    // The text of a box without a widget.
    QString m_text;
    bool m_locked = false;
};
