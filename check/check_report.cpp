// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/check_report.h"

#include <QTextStream>
#include <cmath>

namespace check {

namespace {

// Turns a ClassResult into a plain-text table with details, a CSV file and an HTML page. All three
// take their columns from answeredTasks and their cells from cell. Tasks are indexed from 0 but
// shown from 1, and each student's task list may be shorter than the longest, so every lookup
// checks its index. wasRun keeps case counts off NoAnswer, AuthorsSolution and CompileError.
// Students' text goes through printable for the table and is HTML-escaped for the page; every text
// field in the CSV is quoted.
bool wasRun(const TaskResult& task) {
    return task.verdict != Verdict::NoAnswer && task.verdict != Verdict::AuthorsSolution &&
           task.verdict != Verdict::CompileError;
}

// The table's cell: the score in per cent, or a letter for what was not run.
QString cell(const TaskResult& task) {
    switch (task.verdict) {
    case Verdict::NoAnswer:
        return QStringLiteral("—");
    case Verdict::AuthorsSolution:
        return QStringLiteral("А");
    case Verdict::CompileError:
        return QStringLiteral("К");
    default:
        // A task without cases is only compiled: there is no score to give.
        return task.total > 0
                   ? QString::number(static_cast<int>(std::floor(task.score() * 100 + 0.5)))
                   : QStringLiteral("?");
    }
}

// This is the longest task list among the students; shorter lists mean a student has no entry for
// later tasks.
int taskCount(const ClassResult& result) {
    int count = 0;
    for (const StudentResult& student : result.students)
        count = std::max(count, static_cast<int>(student.tasks.size()));
    return count;
}

int correctTasks(const StudentResult& student) {
    int correct = 0;
    for (const TaskResult& task : student.tasks)
        correct += task.verdict == Verdict::Correct && task.total > 0;
    return correct;
}

// Names and messages come from the students' machines: a control character (an escape
// sequence for the terminal, say) is shown as "?" rather than obeyed. Line breaks stay.
QString printable(QString text) {
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control && c != QLatin1Char('\n'))
            c = QLatin1Char('?');
    return text;
}

QString padded(const QString& text, int width) {
    // Longer text is never cut, so it pushes later columns right; summaryTable cuts names to 40
    // characters first.
    return text.size() >= width ? text : text + QString(width - text.size(), QLatin1Char(' '));
}

QString rightAligned(const QString& text, int width) {
    return text.size() >= width ? text : QString(width - text.size(), QLatin1Char(' ')) + text;
}

QString casesText(const TaskResult& task) {
    return QStringLiteral("%1 от %2 случая").arg(task.passed).arg(task.total);
}

QString csvField(QString text) {
    // Inner quotes are doubled and the whole field is quoted, so a"b becomes "a""b", and a ';' or
    // line break stays inside the field.
    text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString html(const QString& text) { return text.toHtmlEscaped(); }

// Red through yellow to green by score; grey for what was not run.
QString colour(const TaskResult& task) {
    switch (task.verdict) {
    case Verdict::NoAnswer:
        return QStringLiteral("#eeeeee");
    case Verdict::AuthorsSolution:
        return QStringLiteral("#d9d2e9");
    case Verdict::CompileError:
        return QStringLiteral("#f4b6b6");
    default:
        break;
    }
    // Scores of 1 or more are green, 0.5 up to 1 yellow, and anything below orange.
    const double score = task.score();
    if (score >= 1)
        return QStringLiteral("#b7e1b0");
    if (score >= 0.5)
        return QStringLiteral("#f6e7a6");
    return QStringLiteral("#f4c7a6");
}

} // namespace

QString durationText(double seconds) {
    // Seconds are rounded up: 0.3 shows as "1 с", and 59.2 becomes 60, shown as "1 мин 00 с".
    const int whole = static_cast<int>(std::ceil(seconds));
    if (whole < 60)
        return QStringLiteral("%1 с").arg(whole);
    return QStringLiteral("%1 мин %2 с").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

QString progressText(const Progress& now) {
    QString text = QStringLiteral("Програми: %1 от %2, случаи: %3 от %4")
                       .arg(now.programsDone)
                       .arg(now.programs)
                       .arg(now.casesRun)
                       .arg(now.cases);
    // A negative secondsLeft means there is no estimate yet, and the remaining time is left out.
    if (now.secondsLeft >= 0)
        text += QStringLiteral(", остават около %1").arg(durationText(now.secondsLeft));
    return text;
}

QList<int> answeredTasks(const ClassResult& result) {
    QList<int> tasks;
    // A task gets a column when any student has a verdict other than NoAnswer; break stops at the
    // first one. The list rises from task 0.
    for (int t = 0; t < taskCount(result); ++t)
        for (const StudentResult& student : result.students)
            if (t < student.tasks.size() && student.tasks[t].verdict != Verdict::NoAnswer) {
                tasks << t;
                break;
            }
    return tasks;
}

QString summaryTable(const ClassResult& result) {
    QString text;
    QTextStream out(&text);
    const QList<int> tasks = answeredTasks(result);
    // The name column is at least 6 wide, the heading's length, and at most 40.
    int nameWidth = 6;
    for (const StudentResult& student : result.students)
        nameWidth =
            std::max(nameWidth, static_cast<int>(std::min<qsizetype>(student.name.size(), 40)));

    out << "Проверени: " << result.students.size() << " ученици, " << result.programs
        << " програми (" << result.compiles << " различни), " << result.casesRun
        << " пуснати случая, за " << durationText(result.seconds) << ".\n\n";
    if (tasks.isEmpty()) {
        out << "Няма нито един отговор в дадените папки.\n";
    } else {
        out << padded(QStringLiteral("Ученик"), nameWidth);
        for (int t : tasks)
            out << rightAligned(QString::number(t + 1), 5);
        out << "  Верни\n";
        for (const StudentResult& student : result.students) {
            out << padded(printable(student.name.left(40)), nameWidth);
            for (int t : tasks)
                out << rightAligned(t < student.tasks.size() ? cell(student.tasks[t]) : QString(),
                                    5);
            out << rightAligned(QString::number(correctTasks(student)), 7) << "\n";
        }
        out << "\nВ клетките: % верни случаи; — няма отговор; А решението на автора; "
               "К грешка при компилиране; ? няма тестове.\n";
    }

    // The details heading is written once, before the first student who has anything to list.
    bool heading = false;
    for (const StudentResult& student : result.students) {
        QStringList lines;
        for (int t = 0; t < student.tasks.size(); ++t) {
            const TaskResult& task = student.tasks[t];
            // Correct tasks without cases are still listed, since their cell shows "?" rather than
            // a score.
            if (task.verdict == Verdict::NoAnswer ||
                (task.verdict == Verdict::Correct && task.total > 0))
                continue;
            QString line =
                QStringLiteral("  Задача %1: %2").arg(t + 1).arg(verdictText(task.verdict));
            if (wasRun(task))
                line += QStringLiteral(", ") + casesText(task);
            QString detail = task.detail;
            // A compile error keeps only its first three lines, and each later line is indented by
            // four spaces under the task's line.
            if (task.verdict == Verdict::CompileError)
                detail = detail.section(QLatin1Char('\n'), 0, 2)
                             .replace(QLatin1Char('\n'), QStringLiteral("\n    "));
            if (!detail.isEmpty())
                line += QStringLiteral(" – ") + detail;
            lines << line;
        }
        for (const QString& note : student.notes)
            lines << QStringLiteral("  Бележка: ") + note;
        if (lines.isEmpty())
            continue;
        if (!heading)
            out << "\nПодробно:\n";
        heading = true;
        // Names and lines are filtered after joining, so a control character anywhere in a detail
        // or note is replaced.
        out << printable(student.name) << "\n" << printable(lines.join(QLatin1Char('\n'))) << "\n";
    }
    out.flush();
    return text;
}

QByteArray csvReport(const ClassResult& result) {
    QStringList rows;
    rows << QStringLiteral("Ученик;Задача;Присъда;Верни случаи;Случаи;Резултат %;Подробности;"
                           "Файл");
    for (const StudentResult& student : result.students) {
        // Every student task gets a row, NoAnswer included; the score column stays empty when
        // nothing was run.
        for (int t = 0; t < student.tasks.size(); ++t) {
            const TaskResult& task = student.tasks[t];
            // handedIn may be shorter than tasks; a task with no entry gets an empty file field.
            const QString file = t < student.handedIn.size() ? student.handedIn[t].file : QString();
            rows << QStringList{csvField(student.name),
                                QString::number(t + 1),
                                csvField(verdictText(task.verdict)),
                                QString::number(task.passed),
                                QString::number(task.total),
                                wasRun(task) ? cell(task) : QString(),
                                csvField(task.detail),
                                csvField(file)}
                        .join(QLatin1Char(';'));
        }
    }
    // The output starts with the UTF-8 byte order mark; rows are separated by CR LF and the last
    // row ends with one too.
    return QByteArrayLiteral("\xEF\xBB\xBF") + rows.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
}

QByteArray htmlReport(const ClassResult& result) {
    QString text;
    QTextStream out(&text);
    const QList<int> tasks = answeredTasks(result);
    out << "<!DOCTYPE html>\n<html lang=\"bg\">\n<head>\n<meta charset=\"utf-8\"/>\n"
           "<title>Проверка на решенията</title>\n<style>\n"
           "body { font-family: \"Liberation Sans\", Arial, sans-serif; margin: 1.5em; }\n"
           "table { border-collapse: collapse; margin-bottom: 1em; }\n"
           "th, td { border: 1px solid #888; padding: 0.2em 0.45em; text-align: center; }\n"
           "th.name, td.name { text-align: left; }\n"
           "td.detail { text-align: left; white-space: pre-wrap; font-family: monospace; }\n"
           "@media print { body { margin: 0; } h2 { page-break-before: auto; } "
           "tr { page-break-inside: avoid; } }\n"
           "</style>\n</head>\n<body>\n<h1>Проверка на решенията</h1>\n";
    out << "<p>" << result.students.size() << " ученици, " << result.programs << " програми ("
        << result.compiles << " различни), " << result.casesRun << " пуснати случая, за "
        << html(durationText(result.seconds)) << ".</p>\n";
    out << "<table>\n<thead><tr><th class=\"name\">Ученик</th>";
    for (int t : tasks)
        out << "<th>" << t + 1 << "</th>";
    out << "<th>Верни</th></tr></thead>\n<tbody>\n";
    for (const StudentResult& student : result.students) {
        out << "<tr><td class=\"name\">" << html(student.name) << "</td>";
        for (int t : tasks) {
            // A student without that task gets a default TaskResult, so the row keeps one cell per
            // column.
            const TaskResult task = t < student.tasks.size() ? student.tasks[t] : TaskResult();
            out << "<td style=\"background:" << colour(task) << "\" title=\""
                << html(verdictText(task.verdict)) << "\">" << html(cell(task)) << "</td>";
        }
        out << "<td>" << correctTasks(student) << "</td></tr>\n";
    }
    out << "</tbody>\n</table>\n<p>В клетките: % верни случаи; — няма отговор; А решението на "
           "автора; К грешка при компилиране.</p>\n<h2>Подробно</h2>\n";
    // Every student gets a heading and a details table, even when all the table's rows are skipped
    // as NoAnswer.
    for (const StudentResult& student : result.students) {
        out << "<h3>" << html(student.name)
            << "</h3>\n<table>\n<thead><tr><th>Задача</th>"
               "<th>Присъда</th><th>Случаи</th><th class=\"name\">Подробности</th></tr></thead>\n"
               "<tbody>\n";
        for (int t = 0; t < student.tasks.size(); ++t) {
            const TaskResult& task = student.tasks[t];
            if (task.verdict == Verdict::NoAnswer)
                continue;
            out << "<tr><td>" << t + 1 << "</td><td style=\"background:" << colour(task) << "\">"
                << html(verdictText(task.verdict)) << "</td><td>"
                << (wasRun(task) ? QStringLiteral("%1 / %2").arg(task.passed).arg(task.total)
                                 : QString())
                << "</td><td class=\"detail\">" << html(task.detail) << "</td></tr>\n";
        }
        out << "</tbody>\n</table>\n";
        for (const QString& note : student.notes)
            out << "<p>" << html(note) << "</p>\n";
    }
    out << "</body>\n</html>\n";
    out.flush();
    return text.toUtf8();
}

} // namespace check
