// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

// Hundredths of a second as a Bulgarian decimal: 28450 → "284,5", 200 → "2".
QString secondsText(qint64 hundredths);

// Version × 100 as the caption shows it: 96 → "0.96".
QString versionText(qint64 versionTimes100);

// A release date kept as the number YYYYMMDD, shown as YYYY/MM/DD; a number that is no
// date is shown as it is.
QString dateText(qint64 yyyymmdd);

// Whole seconds as minutes and seconds: 1000 → "16 мин 40 с", 5 → "0 мин 05 с".
QString minutesText(qint64 seconds);
