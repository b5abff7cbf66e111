// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The built-in lesson: the initial contents of every list, text box and picture box,
// one embedded file per control, named <window>/<control>[.<index>].<kind>.
// A control without a file starts empty.
namespace lesson_data {

// Rows of a list control. Blanks at either end of a row belong to it.
// A list may instead be stored as hexadecimal rows (scrambled task texts hold any byte,
// line breaks included): each line is the row's Windows-1251 bytes, two hex digits each.
QStringList rows(const QString& window, const QString& control, int index = -1);

// The rows of a `.rows` file's UTF-8 contents.
QStringList rowsOfFile(const QByteArray& utf8);

// The storage form of hexadecimal rows, both ways: rows of bytes to a file, and a file
// to the rows' texts.
QByteArray hexRowsFile(const QList<QByteArray>& rows);
QStringList rowsOfHexFile(const QByteArray& file);

// Whether the lesson's task texts are stored scrambled, that is, as hexadecimal rows.
bool taskTextsScrambled();

// Text of a text box, with CR LF line breaks.
QString text(const QString& window, const QString& control, int index = -1);

// Picture of a picture box as its encoded image file (JPEG or GIF); empty when the box
// starts empty.
QByteArray picture(const QString& window, const QString& control, int index = -1);

} // namespace lesson_data
