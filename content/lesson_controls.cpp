// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/lesson_controls.h"

#include "content/lesson_data.h"

#include <QHash>

namespace lesson_controls {

// The rows replace whatever the list held. With index -1 the file name carries no index.
void loadRows(ListBox& list, const char* window, const char* control, int index) {
    list.setItems(lesson_data::rows(QLatin1String(window), QLatin1String(control), index));
}

void loadText(TextBox& box, const char* window, const char* control, int index) {
    box.setText(lesson_data::text(QLatin1String(window), QLatin1String(control), index));
}

void loadPicture(PictureBox& box, const char* window, const char* control, int index) {
    box.setPicture(picture(window, control, index));
}

ListBox& addHiddenList(ControlArray<ListBox>& array, int index, const char* window,
                       const char* control, ListBox::Order order) {
    // The control is added to the array first, so the rows go into the array's own element and
    // that element is what is returned.
    ListBox& list = array.add(index, HiddenData(), order);
    loadRows(list, window, control, index);
    return list;
}

TextBox& addHiddenText(ControlArray<TextBox>& array, int index, const char* window,
                       const char* control) {
    TextBox& box = array.add(index, HiddenData());
    loadText(box, window, control, index);
    return box;
}

PictureBox& addHiddenPicture(ControlArray<PictureBox>& array, int index, const char* window,
                             const char* control) {
    // FitPicture gives the holder the size of the picture that loadPicture then puts in it.
    PictureBox& holder = array.add(index, HiddenData(), PictureBox::Sizing::FitPicture);
    loadPicture(holder, window, control, index);
    return holder;
}

// The cache lives for the whole run and is keyed by window, control and index. An index of -1
// gives the key "….-1", which matches no real index.
Picture picture(const char* window, const char* control, int index) {
    static QHash<QString, Picture> loaded;
    const QString key = QLatin1String(window) + QLatin1Char('/') + QLatin1String(control) +
                        QLatin1Char('.') + QString::number(index);
    const auto found = loaded.constFind(key);
    if (found != loaded.constEnd())
        return *found;
    QByteArray file = lesson_data::picture(QLatin1String(window), QLatin1String(control), index);
    // A lesson without a picture is cached as a null Picture too, so its missing files are looked
    // up only once.
    Picture result =
        file.isEmpty() ? Picture() : std::make_shared<const PictureData>(std::move(file));
    loaded.insert(key, result);
    return result;
}

} // namespace lesson_controls
