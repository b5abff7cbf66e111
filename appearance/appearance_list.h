// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/list_box.h"

#include <QString>

// The appearance list, a hidden list of the tasks window: the font of the text fields
// and four colour records, each a colour followed by its red, green and blue.
namespace appearance_list {

constexpr int kFontName = 1;
constexpr int kFontSize = 2;
constexpr int kWindowBack = 3;  // record 0
constexpr int kFieldBack = 7;   // record 1
constexpr int kTextColor = 11;  // record 2
constexpr int kButtonBack = 15; // record 3

// Item of the colour of record t (0..3); its red, green and blue follow it.
constexpr int colourItem(int record) { return kWindowBack + 4 * record; }
// Item of part `part` (0 red, 1 green, 2 blue) of the colour of record t.
constexpr int partItem(int record, int part) { return colourItem(record) + 1 + part; }

// A colour item, decimal text of R + 256·G + 65536·B.
quint32 colour(const ListBox& list, int item);
// The font size item. It may carry a fraction written with the regional decimal
// separator, and is read back the same way.
double fontSize(const ListBox& list);
// A font size as the list keeps it: whole sizes plain, fractions with the regional
// decimal separator.
QString fontSizeText(double points);

} // namespace appearance_list
