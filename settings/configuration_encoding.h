// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/lesson_facts.h"
#include "settings/settings_request.h"

#include <QByteArray>
#include <optional>

// The six records that say what `request` asks for `lesson`. The request must be one
// that requestProblem() finds nothing wrong with; nullopt when the lesson code itself
// cannot be stored (longer than 15 characters or outside Windows-1251).
std::optional<QByteArray> encodeConfiguration(const LessonFacts& lesson,
                                              const SettingsRequest& request);

// The release date as the record stores it: YYYYMMDD.
qint32 dateNumber(const QDate& date);
