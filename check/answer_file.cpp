// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/answer_file.h"

#include "content/task_cases.h"
#include "platform/text_file.h"

#include <QRegularExpression>

namespace check {

namespace {

const QString kConditionLabel = QStringLiteral("Условие на задачата:");
const QString kAnswerLabel = QStringLiteral("Представено решение:");
const QString kSummaryFirstLine = QStringLiteral("Има въведен текст по следните задачи:");
const QString kTaskLine = QStringLiteral("Задача  ");

QStringList linesOf(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    return lines;
}

// A program's lines as the teacher compares them; empty lines before it do not count either.
QStringList teacherLines(const QByteArray& program) {
    QStringList lines = task_cases::teacherLines(text_file::fromWindows1251(program));
    while (!lines.isEmpty() && lines.first().isEmpty())
        lines.removeFirst();
    return lines;
}

} // namespace

AnswerText readAnswerFile(const QByteArray& bytes) {
    AnswerText answer;
    const QString text = text_file::fromWindows1251(bytes);
    if (!text.startsWith(kConditionLabel)) {
        answer.program = bytes;
        return answer;
    }
    answer.withCondition = true;
    const qsizetype label = text.indexOf(kAnswerLabel, kConditionLabel.size());
    if (label < 0) {
        answer.labelMissing = true;
        return answer;
    }
    answer.labelGlued = label > 0 && text.at(label - 1) != QLatin1Char('\n');
    QString program = text.mid(label + kAnswerLabel.size());
    // The label is written as a line of its own: its line break is not the answer's.
    if (program.startsWith(QLatin1String("\r\n")))
        program.remove(0, 2);
    else if (program.startsWith(QLatin1Char('\n')))
        program.remove(0, 1);
    answer.program = text_file::toWindows1251(program);
    return answer;
}

ExitSummary readExitSummary(const QByteArray& bytes, int taskCount) {
    ExitSummary summary;
    const QStringList lines = linesOf(text_file::fromWindows1251(bytes));
    if (lines.isEmpty() || lines.first() != kSummaryFirstLine) {
        summary.notes << QStringLiteral("Първият ред не е „%1“: файлът не е прочетен.")
                             .arg(kSummaryFirstLine);
        return summary;
    }
    summary.recognised = true;
    // A task's line is "Задача", two blanks, the number, and then the typed text at once, so
    // a text that starts with a digit can make the number read longer. Tasks come in rising
    // order, and a number is read as far as it stays a task after the one before.
    QStringList texts;
    static const QRegularExpression digits(QStringLiteral("^[0-9]+"));
    const int widest = static_cast<int>(QString::number(taskCount).size());
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const int previous = summary.entries.isEmpty() ? 0 : summary.entries.last().task;
        QList<int> readings;
        if (line.startsWith(kTaskLine)) {
            const QString run = digits.match(line.mid(kTaskLine.size())).captured(0);
            for (int length = 1; length <= std::min<qsizetype>(run.size(), widest); ++length) {
                if (length > 1 && run.startsWith(QLatin1Char('0')))
                    break;
                const int task = run.left(length).toInt();
                if (task > previous && task <= taskCount)
                    readings << length;
            }
        }
        if (readings.isEmpty()) {
            if (summary.entries.isEmpty()) {
                // The file ends with a line break: the last, empty line is no stray text.
                if (!(i == lines.size() - 1 && line.isEmpty()))
                    summary.notes
                        << QStringLiteral("Ред %1 не е на никоя задача и е пропуснат.").arg(i + 1);
                continue;
            }
            texts.last() += QStringLiteral("\r\n") + line;
            continue;
        }
        const int length = readings.last();
        const QString run = line.mid(kTaskLine.size(), length);
        SummaryEntry entry;
        entry.task = run.toInt();
        if (readings.size() > 1) {
            QStringList others;
            for (qsizetype k = 0; k + 1 < readings.size(); ++k)
                others << line.mid(kTaskLine.size(), readings[k]);
            entry.note = QStringLiteral("Ред %1 („%2…“) може да е и на задача %3; прочетен е "
                                        "като задача %4.")
                             .arg(i + 1)
                             .arg(line.left(kTaskLine.size() + length + 8))
                             .arg(others.join(QStringLiteral(", ")))
                             .arg(entry.task);
            summary.notes << entry.note;
        }
        summary.entries << entry;
        texts << line.mid(kTaskLine.size() + length);
    }
    for (qsizetype k = 0; k < summary.entries.size(); ++k) {
        QString text = texts[k];
        // The summary ends every task's text with a line break of its own.
        if (k == summary.entries.size() - 1 && text.endsWith(QLatin1String("\r\n")))
            text.chop(2);
        summary.entries[k].program = text_file::toWindows1251(text);
    }
    return summary;
}

bool sameProgram(const QByteArray& one, const QByteArray& other) {
    return teacherLines(one) == teacherLines(other);
}

bool isBlank(const QByteArray& program) { return program.trimmed().isEmpty(); }

} // namespace check
