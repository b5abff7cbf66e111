// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance/kept_tables.h"

#include "content/lesson_controls.h"

namespace {

// The kept control of a table, made and filled the first time, shared by the array.
template <typename C, typename Fill>
C& share(QHash<QString, std::shared_ptr<C>>& keptControls, ControlArray<C>& array, int index,
         const char* window, const char* control, Fill fill) {
    // The key joins the window, the control and the index, for example "Vesno_Zad/Uslowie_L.3".
    const QString key = QLatin1String(window) + QLatin1Char('/') + QLatin1String(control) +
                        QLatin1Char('.') + QString::number(index);
    // The first lookup of a key inserts an empty pointer, and that empty pointer marks a table not
    // yet made.
    std::shared_ptr<C>& kept = keptControls[key];
    if (!kept) {
        kept = std::make_shared<C>(HiddenData());
        // Initial contents are loaded only once per key, so later windows see what earlier ones
        // wrote.
        fill(*kept, window, control, index);
    }
    return array.share(index, kept);
}

} // namespace

ListBox& KeptTables::list(ControlArray<ListBox>& array, int index, const char* window,
                          const char* control) {
    // The window is recorded so that madeBefore reports true for the next window of this name.
    m_windows.insert(QLatin1String(window));
    return share(m_lists, array, index, window, control, lesson_controls::loadRows);
}

TextBox& KeptTables::text(ControlArray<TextBox>& array, int index, const char* window,
                          const char* control) {
    m_windows.insert(QLatin1String(window));
    return share(m_texts, array, index, window, control, lesson_controls::loadText);
}
