#pragma once

#include "ui/control.h"

class QLabel;

class Label : public Control {
  public:
    explicit Label(QWidget* parent);

    QString caption() const;
    void setCaption(const QString& caption);
    void setCentered(bool centered);

  private:
    QLabel* m_label;
};
