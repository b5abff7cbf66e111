// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/configuration_view.h"

#include "content/configuration_check.h"
#include "content/configuration_record.h"
#include "settings/number_text.h"
#include "settings/settings_request.h"

#include <QTextStream>

// Real time is the stored seconds times the level's multiplier; by the table header's ×1 / ×10 /
// ×1000, level 2 with 30 stored seconds gives 300.
qint64 ConfigurationView::Task::realSeconds() const { return levelMultiplier(level) * seconds; }

qint64 ConfigurationView::Task::realHintSeconds() const {
    return levelMultiplier(level) * hintSeconds;
}

// A record that cannot be decoded becomes a zeroed record, so the view is always complete, though
// possibly full of zeros.
ConfigurationView viewConfiguration(const QByteArray& bytes, const LessonFacts& lesson) {
    std::array<ConfigurationRecord, kRecordCount> records{};
    for (int k = 1; k <= kRecordCount; ++k)
        records[k - 1] = decodeRecordOfFile(bytes, k).value_or(ConfigurationRecord{});
    const ConfigurationRecord& switches = records[0];
    const ConfigurationRecord& levels = records[1];
    const ConfigurationRecord& hints = records[2];
    const ConfigurationRecord& times = records[3];
    const ConfigurationRecord& factors = records[4];

    ConfigurationView view;
    view.lessonCode = decodeName(times);
    view.version = hints.count;
    view.date = times.count;
    view.bound = switches.count;
    view.offered = levels.count;
    // Only the lowest bit of each stored switch value counts, so 3 shows as 1 and 2 shows as 0.
    for (int k = 1; k <= kSwitchCount; ++k)
        view.switches[k - 1] = switches.values[k - 1] & 1;
    // The level is the last decimal digit of the stored value, so 23 gives level 3. Tasks stop at
    // the lesson's task count or the record capacity, whichever is smaller.
    for (int j = 0; j < lesson.taskCount && j < kRecordValueCount; ++j)
        view.tasks.append({levels.values[j] % 10, times.values[j], hints.values[j],
                           lesson.taskLabels.value(j), lesson.taskKinds.value(j)});
    // Viewing time depends on the point's text length and its stored factor; only the counted part
    // of pointViewingTime is kept.
    for (int j = 0; j < lesson.pointTextLengths.size() && j < kRecordValueCount; ++j) {
        const int length = lesson.pointTextLengths[j];
        view.points.append({lesson.pointTitles.value(j), length, factors.values[j],
                            pointViewingTime(length, factors.values[j]).counted});
    }
    return view;
}

// Renders the view as a fixed-width text table; column widths are chosen to line up with the
// header rows written above each section.
QString configurationTable(const ConfigurationView& view, const LessonFacts& lesson) {
    QString text;
    QTextStream out(&text);
    out << "Настройки на урок " << view.lessonCode;
    if (!lesson.topic.isEmpty())
        out << " („" << lesson.topic << "“)";
    out << "\n\n";
    out << "  Версия:                         " << versionText(view.version) << "\n";
    out << "  Дата на изданието:              " << dateText(view.date) << "\n";
    out << "  Граница на списъка със задачи:  " << view.bound << "\n";
    out << "  Предлагани задачи:              " << view.offered << "\n\n";

    out << "Ключове (0 = изключен, 1 = включен):\n";
    out << "  ключ  стойност  когато е включен\n";
    for (int k = 1; k <= kSwitchCount; ++k) {
        out << QStringLiteral("  %1  %2  %3\n")
                   .arg(k, 4)
                   .arg(view.switches[k - 1], 8)
                   .arg(switchDescription(k));
    }

    out << "\nЗадачи. Времето и подсказката се умножават според нивото: ниво 1 ×1, ниво 2 "
           "×10, ниво 3 ×1000;\n"
           "„реално“ е това, което получава ученикът. Предлагат се задачите от 1 до "
        << view.offered << ".\n";
    out << "  задача  етикет  предлага се  ниво  време, с  подсказка, с      реално време  "
           "реално: подсказка след  вид\n";
    for (int t = 1; t <= view.tasks.size(); ++t) {
        const ConfigurationView::Task& task = view.tasks[t - 1];
        // Tasks past the bound are shown as outside the list, the rest are yes up to the offered
        // count and no after it. With bound 10 and offered 6, task 8 shows "не" and task 11 shows
        // "извън".
        const QString offered = t > view.bound      ? QStringLiteral("извън")
                                : t <= view.offered ? QStringLiteral("да")
                                                    : QStringLiteral("не");
        // A negative field width in QString::arg pads on the right, so labels and the offered
        // column are left-aligned while the numbers are right-aligned.
        out << QStringLiteral("  %1  %2  %3  %4  %5  %6  %7  %8  %9")
                   .arg(t, 6)
                   .arg(task.label, -6)
                   .arg(offered, -11)
                   .arg(task.level, 4)
                   .arg(task.seconds, 8)
                   .arg(task.hintSeconds, 12)
                   .arg(minutesText(task.realSeconds()), 16)
                   .arg(minutesText(task.realHintSeconds()), 22)
                   .arg(task.kind)
            << "\n";
    }
    out << "  („извън“: задачата е след границата на списъка и урокът не я използва.)\n";

    out << "\nТочки от плана (коефициент = секунди на 100 знака; времето е в цели секунди, както "
           "ги брои урокът):\n";
    out << "  точка  коефициент  знаци  време за разглеждане, с\n";
    for (int p = 1; p <= view.points.size(); ++p) {
        const ConfigurationView::Point& point = view.points[p - 1];
        out << QStringLiteral("  %1  %2  %3  %4  %5\n")
                   .arg(p, 5)
                   .arg(point.factor, 10)
                   .arg(point.textLength, 5)
                   .arg(point.viewingSeconds, 23)
                   .arg(point.title);
    }
    // The flush makes sure any text still buffered in the stream reaches the string before it is
    // returned.
    out.flush();
    return text;
}
