#pragma once

#include "ui/control.h"

#include <QObject>
#include <QPixmap>
#include <functional>
#include <memory>

class QLabel;

// A picture is shared, never copied: two boxes showing the same picture hold the same
// object, and the lesson compares pictures by that identity.
using Picture = std::shared_ptr<const QPixmap>;

class PictureBox : public QObject, public Control {
    Q_OBJECT
  public:
    enum class Sizing { Fixed, FitPicture };

    explicit PictureBox(QWidget* parent, Sizing sizing = Sizing::Fixed);

    // Runs on a press of the left or the right mouse button.
    std::function<void()> onClick;

    const Picture& picture() const { return m_picture; }
    void setPicture(const Picture& picture);
    // Same picture object, or both boxes empty.
    bool showsSamePictureAs(const PictureBox& other) const {
        return m_picture.get() == other.m_picture.get();
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QLabel* m_label;
    Sizing m_sizing;
    Picture m_picture;
};
