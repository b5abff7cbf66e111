// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <ostream>

// Readable Qt values in test failures.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
// gtest uses these overloads to show strings in quotes and lists as {"a", "b"}.
inline void PrintTo(const QStringList& rows, std::ostream* out) {
    *out << '{';
    // Only the first row goes without a leading ", ".
    for (qsizetype i = 0; i < rows.size(); ++i)
        *out << (i ? ", \"" : "\"") << rows[i].toStdString() << '"';
    *out << '}';
}
