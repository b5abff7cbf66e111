// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/control_array.h"
#include "ui/list_box.h"
#include "ui/text_box.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <memory>

// The content tables of the windows that unload when they close (the focus view and the
// task types viewer). Made with the first such window, they outlive it: what the
// configuration, the trimmed task list and the countdowns wrote stays for the whole
// run, and every later window of the same kind shares the same tables.
class KeptTables {
  public:
    // The hidden list of the window's table, made with its initial contents the first
    // time, put into the window's array.
    ListBox& list(ControlArray<ListBox>& array, int index, const char* window, const char* control);
    TextBox& text(ControlArray<TextBox>& array, int index, const char* window, const char* control);

    // Whether a window of this name has taken its tables before.
    bool madeBefore(const char* window) const { return m_windows.contains(window); }

  private:
    QHash<QString, std::shared_ptr<ListBox>> m_lists;
    QHash<QString, std::shared_ptr<TextBox>> m_texts;
    QSet<QString> m_windows;
};
