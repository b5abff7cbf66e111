#include "ui/picture_box.h"

#include "ui/twips.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

PictureBox::PictureBox(QWidget* parent, Sizing sizing)
    : Control(new QLabel(parent)), m_label(static_cast<QLabel*>(widget())), m_sizing(sizing) {
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label->installEventFilter(this);
}

void PictureBox::setPicture(const Picture& picture) {
    m_picture = picture;
    m_label->setPixmap(picture ? *picture : QPixmap());
    if (m_sizing == Sizing::FitPicture && picture)
        move(left(), top(), twips::fromPixels(picture->width()),
             twips::fromPixels(picture->height()));
}

bool PictureBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_label && event->type() == QEvent::MouseButtonPress && onClick) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton || press->button() == Qt::RightButton) {
            onClick();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
