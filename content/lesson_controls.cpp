#include "content/lesson_controls.h"

#include "content/lesson_data.h"

#include <QHash>

namespace lesson_controls {

void loadRows(ListBox& list, const char* window, const char* control, int index) {
    list.setItems(lesson_data::rows(QLatin1String(window), QLatin1String(control), index));
}

void loadText(TextBox& box, const char* window, const char* control, int index) {
    box.setText(lesson_data::text(QLatin1String(window), QLatin1String(control), index));
}

void loadPicture(PictureBox& box, const char* window, const char* control, int index) {
    box.setPicture(picture(window, control, index));
}

ListBox& addHiddenList(ControlArray<ListBox>& array, int index, QWidget* surface,
                       const char* window, const char* control, ListBox::Order order) {
    ListBox& list = array.add(index, surface, order);
    list.setVisible(false);
    loadRows(list, window, control, index);
    return list;
}

TextBox& addHiddenText(ControlArray<TextBox>& array, int index, QWidget* surface,
                       const char* window, const char* control) {
    TextBox& box = array.add(index, surface);
    box.setVisible(false);
    loadText(box, window, control, index);
    return box;
}

PictureBox& addHiddenPicture(ControlArray<PictureBox>& array, int index, QWidget* surface,
                             const char* window, const char* control) {
    PictureBox& holder = array.add(index, surface, PictureBox::Sizing::FitPicture);
    holder.setVisible(false);
    loadPicture(holder, window, control, index);
    return holder;
}

Picture picture(const char* window, const char* control, int index) {
    static QHash<QString, Picture> decoded;
    const QString key = QLatin1String(window) + QLatin1Char('/') + QLatin1String(control) +
                        QLatin1Char('.') + QString::number(index);
    const auto found = decoded.constFind(key);
    if (found != decoded.constEnd())
        return *found;
    const QImage image = lesson_data::picture(QLatin1String(window), QLatin1String(control), index);
    Picture result =
        image.isNull() ? Picture() : std::make_shared<const QPixmap>(QPixmap::fromImage(image));
    decoded.insert(key, result);
    return result;
}

} // namespace lesson_controls
