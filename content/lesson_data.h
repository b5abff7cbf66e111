#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The built-in lesson: the initial contents of every list, text box and picture box,
// one embedded file per control, named <window>/<control>[.<index>].<kind>.
// A control without a file starts empty.
namespace lesson_data {

// Rows of a list control. Blanks at either end of a row belong to it.
QStringList rows(const QString& window, const QString& control, int index = -1);

// Text of a text box, with CR LF line breaks.
QString text(const QString& window, const QString& control, int index = -1);

// Picture of a picture box as its encoded image file (JPEG or GIF); empty when the box
// starts empty.
QByteArray picture(const QString& window, const QString& control, int index = -1);

} // namespace lesson_data
