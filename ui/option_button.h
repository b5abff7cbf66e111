// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/control.h"

#include <QObject>
#include <functional>

class QRadioButton;

// One of a group of option buttons on the same surface: choosing one clears the others.
// onClick runs when the student chooses the button, by mouse or keyboard.
class OptionButton : public QObject, public Control {
    Q_OBJECT
  public:
    explicit OptionButton(QWidget* parent);

    std::function<void()> onClick;

    bool value() const;
    // Chooses the button without running onClick, as a design-time choice.
    void setValue(bool chosen);

  protected:
    // A radio button fills its background from the button colour.
    QPalette::ColorRole backgroundRole() const override { return QPalette::Button; }

  private:
    QRadioButton* m_button;
};
