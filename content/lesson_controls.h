// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/control_array.h"
#include "ui/list_box.h"
#include "ui/picture_box.h"
#include "ui/text_box.h"

// Puts the built-in lesson's initial contents into a window's controls when the window
// is created.
namespace lesson_controls {

void loadRows(ListBox& list, const char* window, const char* control, int index = -1);
void loadText(TextBox& box, const char* window, const char* control, int index = -1);
void loadPicture(PictureBox& box, const char* window, const char* control, int index = -1);

// A hidden control of a content table, added to its array with its initial contents.
// It holds data and has no widget.
ListBox& addHiddenList(ControlArray<ListBox>& array, int index, const char* window,
                       const char* control, ListBox::Order order = ListBox::Order::AsAdded);
TextBox& addHiddenText(ControlArray<TextBox>& array, int index, const char* window,
                       const char* control);
// A hidden holder of a picture, as large as its picture.
PictureBox& addHiddenPicture(ControlArray<PictureBox>& array, int index, const char* window,
                             const char* control);

// A lesson picture, one object for the whole run, so a window created again shows the
// very same picture, decoded at most once; a null picture when the lesson has none.
Picture picture(const char* window, const char* control, int index = -1);

} // namespace lesson_controls
