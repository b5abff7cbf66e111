// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/control.h"

class QLabel;

class Label : public Control {
  public:
    explicit Label(QWidget* parent);

    QString caption() const;
    void setCaption(const QString& caption);
    void setCentered(bool centered);
    // A see-through label paints no back colour, whatever colour it is given: it lies
    // over other controls to give them a tool-tip without hiding them.
    void setSeeThrough(bool seeThrough);

  protected:
    bool paintsBackColor() const override { return !m_seeThrough; }
    // A label with a caption is called by it.
    QString fallbackAccessibleName() const override {
        return caption().isEmpty() ? Control::fallbackAccessibleName() : QString();
    }

  private:
    QLabel* m_label;
    bool m_seeThrough = false;
};
