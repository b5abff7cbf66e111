// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/settings_tool_run.h"

#include "settings/settings_tool.h"

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTextStream>

// Wraps the settings tool for tests. testLesson gives point texts of fixed lengths, and runTool
// runs the tool in-process, capturing the exit code and both streams as text. The remaining
// helpers snapshot file bytes and check that a message holds only Bulgarian words apart from the
// names it quotes.
LessonFacts testLesson() {
    LessonFacts lesson = builtInLesson();
    for (int j = 0; j < lesson.pointTextLengths.size(); ++j)
        lesson.pointTextLengths[j] = 565 + 100 * j;
    return lesson;
}

ToolRun runTool(QStringList arguments, const LessonFacts& lesson) {
    // The tool sees argument 0 as its own name, as on a real command line.
    arguments.prepend(QStringLiteral("vesno-settings"));
    ToolRun run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    run.code = runSettingsTool(arguments, lesson, out, err);
    // Flushing moves all buffered text into run.out and run.err before they are returned.
    out.flush();
    err.flush();
    return run;
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<missing>";
    return file.readAll();
}

QMap<QString, QByteArray> folderSnapshot(const QString& folder) {
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Keys are full paths. A folder gets a marker, so adding or removing an empty folder also
        // shows up.
        files.insert(path, it.fileInfo().isDir() ? QByteArray("<folder>") : fileBytes(path));
    }
    return files;
}

bool isBulgarianMessage(const QString& message) {
    QString rest = message;
    static const QRegularExpression quoted(QStringLiteral("„[^“]*“"));
    static const QRegularExpression named(QStringLiteral(
        "(-{1,2}[a-z][a-z-]*|vesno-settings|\\b(write|show|scramble|check|open|closed|"
        "classroom|TSRC1\\.VFG(\\.bak)?|TSRC1)\\b)"));
    // Quoted text and known words are removed first: "--help" or „x.txt“ vanish. At least one
    // Cyrillic letter must remain, so an empty message is not Bulgarian.
    rest.remove(quoted).remove(named);
    return !rest.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))) &&
           rest.contains(QRegularExpression(QStringLiteral("[а-яА-Я]")));
}
