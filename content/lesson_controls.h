#pragma once

#include "ui/picture_box.h"

class ListBox;
class TextBox;

// Puts the built-in lesson's initial contents into a window's controls when the window
// is created.
namespace lesson_controls {

void loadRows(ListBox& list, const char* window, const char* control, int index = -1);
void loadText(TextBox& box, const char* window, const char* control, int index = -1);
void loadPicture(PictureBox& box, const char* window, const char* control, int index = -1);

// A lesson picture, decoded once for the whole run, so a window created again shows
// the very same picture; a null picture when the lesson has none.
Picture picture(const char* window, const char* control, int index = -1);

} // namespace lesson_controls
