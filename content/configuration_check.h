// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

// Whether a configuration file may be applied to a lesson at all. Checked as a whole,
// before any of it is applied, so that a bad file leaves the lesson as it was.
enum class ConfigurationVerdict {
    Valid,
    WrongSize,     // not exactly six records
    ForeignLesson, // made for another lesson
    Broken,        // holds values the player cannot run with
};

// `pointTextLengths[j]` is the number of characters of the text of plan point j + 1.
ConfigurationVerdict checkConfiguration(const QByteArray& bytes, const QString& lessonCode,
                                        const QList<int>& pointTextLengths);

// Viewing time of a plan point: textLength × factor / 100 + 2 seconds, the product taken
// in 64 bits so that it can be checked against the player's 32-bit one.
struct PointViewingTime {
    qint64 product = 0; // textLength × factor
    double seconds = 0; // product / 100 + 2
    qint64 counted = 0; // seconds as the lesson reads them back, rounded half to even
    bool acceptable = false;
};

PointViewingTime pointViewingTime(int textLength, int factor);

// The per-task rows of a lesson reach task 40 at most.
constexpr int kMostTasks = 40;

constexpr qint64 kMinViewingSeconds = 1;
constexpr qint64 kMaxViewingSeconds = 32767;
