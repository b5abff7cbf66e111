// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

// Numbers in the lesson's tables are decimal text. One reader serves everywhere; three
// writers differ in how they lay the number out.
namespace numbers {

// Skips leading blanks, takes an optional sign, digits and one "." and stops at the first
// character that cannot continue the number; a text without digits gives 0.
double read(QStringView text);

// Rounds to the nearest whole number, a half to the even neighbour (12.5 → 12, 13.5 → 14).
double roundHalfEven(double value);

// A row number or count read from the tables: read, rounded half to even, and held
// within the range of an int.
int readWhole(QStringView text);

// Plain decimal text: digits with a leading "-" for a negative number, no blank.
QString plain(qint64 value);

// A blank before a non-negative number, up to 15 significant digits, "." as the decimal
// point and no zero before it: 0.96 → " .96", 1.5 → " 1.5", -0.5 → "-.5".
QString withSignBlank(double value);

// The user's own way of writing a fraction: the regional decimal separator, no grouping.
QString regional(double value);

} // namespace numbers
