// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/task_cases.h"

#include <QFile>
#include <QStringList>

namespace task_cases {
namespace {

// Headers are matched as prefixes. The rest of the header line, trimmed, becomes the case's note.
const QString kExampleHeader = QStringLiteral("== пример:");
const QString kHiddenHeader = QStringLiteral("== скрит:");
// Unlike the headers, the output mark must be the whole line.
const QString kOutputMark = QStringLiteral("-- изход");

// A data line that would read as a mark carries one backslash in front.
QString dataLine(const QString& line) {
    // One leading backslash is dropped from any data line, whether or not the rest would read as a
    // mark: "\== x" gives "== x".
    return line.startsWith(QLatin1Char('\\')) ? line.mid(1) : line;
}

// A line starting with "#" counts as a mark, so once the first case has started a "#" line is an
// error, not a comment.
bool isMark(const QString& line) {
    return line.startsWith(QLatin1String("==")) || line.startsWith(QLatin1String("--")) ||
           line.startsWith(QLatin1Char('#'));
}

QString lineError(int line, const QString& what) {
    return QStringLiteral("ред %1: %2").arg(line).arg(what);
}

} // namespace

// CR LF becomes LF and one final break is dropped, so "a\n" is one line. An empty file gives no
// cases and leaves *error untouched.
QList<Case> parse(const QByteArray& utf8, QString* error) {
    QString text = QString::fromUtf8(utf8);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    const QStringList lines = text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));

    QList<Case> cases;
    bool inOutput = false;
    QString problem;
    // Parsing stops at the first problem; line numbers in messages start at 1.
    for (int i = 0; i < lines.size() && problem.isEmpty(); ++i) {
        const QString& line = lines.at(i);
        const int number = i + 1;
        if (line.startsWith(kExampleHeader) || line.startsWith(kHiddenHeader)) {
            // A new header needs the previous case to have reached its output mark.
            if (!cases.isEmpty() && !inOutput) {
                problem = lineError(number,
                                    QStringLiteral("предишният случай няма „%1“").arg(kOutputMark));
                break;
            }
            const bool example = line.startsWith(kExampleHeader);
            Case next;
            next.kind = example ? Kind::Example : Kind::Hidden;
            next.note = line.mid((example ? kExampleHeader : kHiddenHeader).size()).trimmed();
            cases.append(next);
            inOutput = false;
        } else if (line == kOutputMark) {
            // A second mark in the same case, or one before any case, is an error. The flag is
            // still set, but the loop ends on the problem.
            if (cases.isEmpty() || inOutput)
                problem =
                    lineError(number, QStringLiteral("„%1“ без свой случай").arg(kOutputMark));
            inOutput = true;
        } else if (cases.isEmpty()) {
            // Before the first case, "#" lines and blank lines are skipped; any other text there
            // is an error.
            if (!line.startsWith(QLatin1Char('#')) && !line.trimmed().isEmpty())
                problem = lineError(number, QStringLiteral("текст преди първия случай"));
        } else if (isMark(line)) {
            problem = lineError(number, QStringLiteral("непознат ред „%1“").arg(line));
        } else {
            Case& current = cases.last();
            QString& into = inOutput ? current.expected : current.input;
            // Every data line gets its own break, so an input line "3" is stored as "3\n".
            into += dataLine(line) + QLatin1Char('\n');
        }
    }
    // A file that ends while still reading a case's input is reported at its last line.
    if (problem.isEmpty() && !cases.isEmpty() && !inOutput)
        problem = lineError(static_cast<int>(lines.size()),
                            QStringLiteral("последният случай няма „%1“").arg(kOutputMark));
    // On any problem all cases are dropped, and the reason is written only through a non-null
    // pointer.
    if (!problem.isEmpty()) {
        if (error)
            *error = problem;
        return {};
    }
    return cases;
}

QList<Case> ofTask(int task, QString* error) {
    // Task 4 reads ":/lesson/Vesno_Zad/Cases.4.txt". A file that will not open returns no cases
    // and sets no error, the same result an empty file gives.
    QFile file(QStringLiteral(":/lesson/Vesno_Zad/Cases.%1.txt").arg(task));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parse(file.readAll(), error);
}

QStringList teacherLines(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        // Only whitespace at the end of a line is cut; leading blanks stay.
        qsizetype end = line.size();
        while (end > 0 && line.at(end - 1).isSpace())
            --end;
        line.truncate(end);
    }
    // Only empty lines at the end are removed, so "1 \r\n2\n\n" gives ["1", "2"] while empty lines
    // inside are kept.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// "5\n" and "5  \r\n\r\n" compare equal.
bool sameOutput(const QString& got, const QString& expected) {
    return teacherLines(got) == teacherLines(expected);
}

} // namespace task_cases
