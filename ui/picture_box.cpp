// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/picture_box.h"

#include "ui/twips.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

// Draws the box's picture; the first paint decodes it.
class PictureWidget : public QWidget {
  public:
    using QWidget::QWidget;
    // The same shared object the box holds, so decoding it once serves the box too.
    Picture picture;

  protected:
    void paintEvent(QPaintEvent*) override {
        if (!picture)
            return;
        QPainter painter(this);
        // Drawn at its own size, so a picture larger than the widget is cut off at the right and
        // bottom.
        painter.drawPixmap(0, 0, picture->pixmap());
    }
};

PictureBox::PictureBox(QWidget* parent, Sizing sizing)
    : Control(new PictureWidget(parent)), m_view(static_cast<PictureWidget*>(widget())),
      m_sizing(sizing) {
    // The box sees the widget's mouse presses first and turns them into onClick.
    m_view->installEventFilter(this);
}

PictureBox::PictureBox(HiddenData, Sizing sizing) : Control(nullptr), m_sizing(sizing) {}

void PictureBox::setPicture(const Picture& picture) {
    m_picture = picture;
    if (m_view) {
        // A hidden data box has no view but still keeps the picture and still fits its size below.
        m_view->picture = picture;
        m_view->update();
    }
    // The box keeps its left and top and takes the picture's pixel size in twips; a null picture
    // leaves the size as it was.
    if (m_sizing == Sizing::FitPicture && picture)
        move(left(), top(), twips::fromPixels(picture->width()),
             twips::fromPixels(picture->height()));
}

bool PictureBox::eventFilter(QObject* watched, QEvent* event) {
    // Without onClick every press reaches the widget untouched.
    if (watched == m_view && event->type() == QEvent::MouseButtonPress && onClick) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton || press->button() == Qt::RightButton) {
            onClick();
            // Returning true consumes the press; other buttons, such as the middle one, go on to
            // the widget.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
