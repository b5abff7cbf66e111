// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A program's input and output are text in the encoding of its source: Windows-1251 for
// the lesson's answer files, so that Cyrillic compares as text.
#include <QByteArray>
#include <QString>

namespace check {

inline const QByteArray kAnswerEncoding = QByteArrayLiteral("windows-1251");

QByteArray encodeText(const QString& text, const QByteArray& encoding);
QString decodeText(const QByteArray& bytes, const QByteArray& encoding);

} // namespace check
