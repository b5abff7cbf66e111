// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/program_text.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>

namespace check {

QByteArray encodeText(const QString& text, const QByteArray& encoding) {
    QStringEncoder encoder(encoding.constData());
    return encoder.isValid() ? QByteArray(encoder(text)) : text.toUtf8();
}

QString decodeText(const QByteArray& bytes, const QByteArray& encoding) {
    QStringDecoder decoder(encoding.constData());
    return decoder.isValid() ? QString(decoder(bytes)) : QString::fromUtf8(bytes);
}

namespace {

QStringList teacherLines(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        qsizetype end = line.size();
        while (end > 0 && line.at(end - 1).isSpace())
            --end;
        line.truncate(end);
    }
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

bool sameOutput(const QString& got, const QString& expected) {
    return teacherLines(got) == teacherLines(expected);
}

} // namespace check
