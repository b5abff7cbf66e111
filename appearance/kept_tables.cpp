#include "appearance/kept_tables.h"

#include "content/lesson_controls.h"

namespace {

QString keyOf(const char* window, const char* control, int index) {
    return QLatin1String(window) + QLatin1Char('/') + QLatin1String(control) + QLatin1Char('.') +
           QString::number(index);
}

} // namespace

ListBox& KeptTables::list(ControlArray<ListBox>& array, int index, const char* window,
                          const char* control) {
    m_windows.insert(QLatin1String(window));
    std::shared_ptr<ListBox>& kept = m_lists[keyOf(window, control, index)];
    if (!kept) {
        kept = std::make_shared<ListBox>(HiddenData());
        lesson_controls::loadRows(*kept, window, control, index);
    }
    return array.share(index, kept);
}

TextBox& KeptTables::text(ControlArray<TextBox>& array, int index, const char* window,
                          const char* control) {
    m_windows.insert(QLatin1String(window));
    std::shared_ptr<TextBox>& kept = m_texts[keyOf(window, control, index)];
    if (!kept) {
        kept = std::make_shared<TextBox>(HiddenData());
        lesson_controls::loadText(*kept, window, control, index);
    }
    return array.share(index, kept);
}
