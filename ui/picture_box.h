// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/control.h"
#include "ui/picture.h"

#include <QObject>
#include <functional>

class PictureWidget;

// Shows one picture at its top-left corner, unscaled. The picture is decoded when the
// box is first painted; a hidden data box (HiddenData) only holds it.
class PictureBox : public QObject, public Control {
    Q_OBJECT
  public:
    enum class Sizing { Fixed, FitPicture };

    explicit PictureBox(QWidget* parent, Sizing sizing = Sizing::Fixed);
    explicit PictureBox(HiddenData, Sizing sizing = Sizing::Fixed);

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
    PictureWidget* m_view = nullptr;
    Sizing m_sizing;
    Picture m_picture;
};
