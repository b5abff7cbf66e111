// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/numbers.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>

namespace numbers {

// Only blanks and tabs are skipped. A sign with no digits after it gives 0, as "-x" does.
double read(QStringView text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    // Whole numbers, what the tables mostly hold and the countdown reads ten times a
    // second, are added up directly; anything longer or with a point goes the long way.
    const qsizetype start = i;
    qint64 whole = 0;
    // At most 15 digits are summed here, so the total stays exactly representable in a double;
    // "123" gives 123 without building a string.
    while (i < n && i - start < 15 && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'))
        whole = whole * 10 + (text[i++].unicode() - '0');
    // A sixteenth digit or a point restarts at the first digit on the slow path: "12.5" collects
    // "12.5".
    const bool more = i < n && ((text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9')) ||
                                text[i] == QLatin1Char('.'));
    if (!more) {
        const double value = static_cast<double>(whole);
        // The check i > start keeps a lone "-" from giving -0.
        return negative && i > start ? -value : value;
    }
    i = start;
    QString digits;
    bool seenPoint = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
        else if (c == QLatin1Char('.') && !seenPoint) {
            seenPoint = true;
            digits += c;
        } else
            break;
    }
    bool ok = false;
    const double value = digits.toDouble(&ok);
    if (!ok)
        return 0;
    return negative ? -value : value;
}

// nearbyint rounds half to even only under the default round-to-nearest mode.
double roundHalfEven(double value) { return std::nearbyint(value); }

int readWhole(QStringView text) {
    const double value = roundHalfEven(read(text));
    // The value is clamped before the cast, so 1e12 becomes the largest int.
    return static_cast<int>(std::clamp(value, double(std::numeric_limits<int>::min()),
                                       double(std::numeric_limits<int>::max())));
}

QString plain(qint64 value) { return QString::number(value); }

QString withSignBlank(double value) {
    // The 'g' format can switch to exponent form, and toUpper turns 1e20 into "1E+20".
    QString text = QString::number(value, 'g', 15).toUpper();
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0.")))
        text.remove(1, 1);
    if (!text.startsWith(QLatin1Char('-')))
        text.prepend(QLatin1Char(' '));
    return text;
}

// Uses the application's default locale.
QString regional(double value) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 15);
}

} // namespace numbers
