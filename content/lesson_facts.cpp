// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/lesson_facts.h"

#include "content/configuration_record.h"
#include "content/lesson_data.h"
#include "content/table_rows.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// Row `row` as a whole number; `fallback` when the row is missing or not a number.
int numberAt(const QStringList& rows, int row, int fallback) {
    if (row >= rows.size())
        return fallback;
    bool ok = false;
    const int value = rows[row].trimmed().toInt(&ok);
    return ok ? value : fallback;
}

} // namespace

LessonFacts builtInLesson() {
    LessonFacts facts;
    facts.code = lesson_data::rows("Vesno_Gra", "Spi_GR", number_lists::LessonCode).value(0);

    const QStringList labels = lesson_data::rows("Vesno_Zad", "Uslowie_L", 0);
    // A record holds forty values, so no file can set more tasks than that.
    facts.taskCount = std::clamp<int>(labels.size() - 1, 0, kRecordValueCount);
    facts.offeredTasks = numberAt(labels, 0, facts.taskCount);

    const QStringList levels = lesson_data::rows("Vesno_Glos", "Wremena", task_table::Level);
    const QStringList times = lesson_data::rows("Vesno_Glos", "Wremena", task_table::Seconds);
    const QStringList hints = lesson_data::rows("Vesno_Glos", "Wremena", task_table::HintDelay);
    const QStringList kinds = lesson_data::rows("Vesno_Glos", "Wremena", task_table::Kind);
    for (int t = 1; t <= facts.taskCount; ++t) {
        facts.taskLabels.append(labels.value(t).trimmed());
        facts.taskKinds.append(kinds.value(t).trimmed());
        facts.levels.append(numberAt(levels, t, 1));
        facts.taskSeconds.append(numberAt(times, t, 0));
        facts.hintSeconds.append(numberAt(hints, t, 0));
    }

    const QStringList plan = lesson_data::rows("Vesno_Dis", "Plan_Vesno", 0);
    static const QRegularExpression sortKey(QStringLiteral("^[0-9]+\\s+"));
    facts.topic = plan.value(0).trimmed();
    const int points = std::clamp<int>(plan.size() - 1, 0, kRecordValueCount);
    for (int p = 1; p <= points; ++p) {
        // A plan row starts with the number that keeps the rows in order; the title follows.
        facts.pointTitles.append(plan[p].trimmed().remove(sortKey));
        facts.pointTextLengths.append(lesson_data::text("Vesno_Dis", "Podtochki", p).size());
    }

    const QStringList identity = lesson_data::rows("Vesno", "List_Ve", 3);
    facts.version = numberAt(identity, identity_list::Version, 0);
    facts.date = QDate::fromString(identity.value(identity_list::Date).trimmed(),
                                   QStringLiteral("yyyy/MM/dd"));
    facts.textsScrambled = lesson_data::taskTextsScrambled();
    return facts;
}
