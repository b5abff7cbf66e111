#include "content/lesson_controls.h"

#include "content/lesson_data.h"
#include "ui/list_box.h"
#include "ui/text_box.h"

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
