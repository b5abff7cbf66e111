// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/number_text.h"

#include <QDate>

namespace {

QString wholeAndFraction(qint64 value, bool trimZeros) {
    const QString sign = value < 0 ? QStringLiteral("-") : QString();
    // The magnitude is taken in unsigned arithmetic, so even the most negative qint64 is negated
    // without overflow.
    const quint64 magnitude = value < 0 ? 0 - static_cast<quint64>(value) : value;
    // The fraction always starts with two digits: 5 becomes "05".
    QString fraction = QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
    if (trimZeros) {
        // Trailing zeros are dropped one by one. For 28450 the fraction "50" becomes "5", giving
        // "284,5". For 200, "00" becomes empty and no comma is written, giving "2".
        while (fraction.endsWith(QLatin1Char('0')))
            fraction.chop(1);
    }
    QString text = sign + QString::number(magnitude / 100);
    if (!fraction.isEmpty())
        text += QLatin1Char(',') + fraction;
    return text;
}

} // namespace

QString secondsText(qint64 hundredths) { return wholeAndFraction(hundredths, true); }

// The fraction is kept with both digits, and the comma becomes a point: 96 gives "0,96" and then
// "0.96".
QString versionText(qint64 versionTimes100) {
    return wholeAndFraction(versionTimes100, false).replace(QLatin1Char(','), QLatin1Char('.'));
}

QString dateText(qint64 yyyymmdd) {
    const QDate date(static_cast<int>(yyyymmdd / 10000), static_cast<int>(yyyymmdd / 100 % 100),
                     static_cast<int>(yyyymmdd % 100));
    // A value outside the four-digit-year range, or a day that does not exist such as 20230230, is
    // shown as the bare number.
    if (yyyymmdd < 10000101 || yyyymmdd > 99991231 || !date.isValid())
        return QString::number(yyyymmdd);
    return date.toString(QStringLiteral("yyyy/MM/dd"));
}

// Example: 1000 gives 16 minutes, and the seconds are padded to "40". 5 gives "0 мин 05 с".
QString minutesText(qint64 seconds) {
    const QString sign = seconds < 0 ? QStringLiteral("-") : QString();
    const quint64 magnitude = seconds < 0 ? 0 - static_cast<quint64>(seconds) : seconds;
    return QStringLiteral("%1%2 мин %3 с")
        .arg(sign)
        .arg(magnitude / 60)
        .arg(magnitude % 60, 2, 10, QLatin1Char('0'));
}
