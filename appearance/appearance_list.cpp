// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance/appearance_list.h"

#include "content/numbers.h"

#include <QLocale>

namespace appearance_list {

quint32 colour(const ListBox& list, int item) {
    // Colours are whole numbers of at most 24 bits; the top byte is never used.
    return static_cast<quint32>(static_cast<qint64>(numbers::read(list.list(item)))) & 0xFFFFFF;
}

double fontSize(const ListBox& list) {
    const QString text = list.list(kFontSize).trimmed();
    bool ok = false;
    const double regional = QLocale().toDouble(text, &ok);
    return ok ? regional : numbers::read(text);
}

QString fontSizeText(double points) { return numbers::regional(points); }

} // namespace appearance_list
