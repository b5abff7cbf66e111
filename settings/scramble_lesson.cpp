// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/scramble_lesson.h"

#include "content/lesson_data.h"
#include "content/scrambling.h"
#include "platform/text_file.h"
#include "platform/whole_file.h"
#include "settings/settings_tool.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <map>

namespace {

const QString kTasksFolder = QStringLiteral("Vesno_Zad");
const QString kNotWritten = QStringLiteral(" Нищо не е записано.");

// Task lists Uslowie_L.<t>.rows, t ≥ 1; Uslowie_L.0.rows holds the labels.
bool isTaskText(const QString& relativePath) {
    // Matches paths relative to the lesson folder. The captured number must be at least 1, so the
    // labels file Uslowie_L.0.rows is copied unchanged.
    static const QRegularExpression name(QStringLiteral("^Vesno_Zad/Uslowie_L\\.([0-9]+)\\.rows$"));
    const QRegularExpressionMatch match = name.match(relativePath);
    return match.hasMatch() && match.captured(1).toInt() >= 1;
}

// Scrambling works on Windows-1251 bytes. Task texts often compare with these signs,
// which the code page lacks; they are written as a C++ programmer would, and reported.
const std::pair<QString, QString> kSpelledOut[] = {
    {QStringLiteral("≤"), QStringLiteral("<=")},
    {QStringLiteral("≥"), QStringLiteral(">=")},
    {QStringLiteral("≠"), QStringLiteral("!=")},
    {QStringLiteral("→"), QStringLiteral("->")},
};

// The scrambled form of one task list: row 0, the hint, stays plain; row 1 becomes the
// hint scrambled; every further row, condition and solution, is scrambled. Signs spelled
// out are counted in `spelled`; `problem` says why a list cannot be scrambled.
std::optional<QByteArray> scrambledTaskFile(const QByteArray& rowsFile,
                                            std::map<QString, int>& spelled, QString& problem) {
    // The four signs are spelled out before the Windows-1251 test, so they no longer make that
    // test fail. Counts add up in `spelled` across every file the caller passes the same map for.
    QStringList rows = lesson_data::rowsOfFile(rowsFile);
    for (QString& row : rows) {
        for (const auto& [sign, spelling] : kSpelledOut) {
            const int count = static_cast<int>(row.count(sign));
            if (count == 0)
                continue;
            spelled[sign] += count;
            row.replace(sign, spelling);
        }
    }
    // Row 1 is overwritten with the scrambled copy of row 0, so any text already in it would be
    // lost. A non-empty row 1 is refused instead.
    if (rows.size() > 1 && !rows[1].isEmpty()) {
        problem = QStringLiteral("ред 1 (мястото на кодираната подсказка) не е празен");
        return std::nullopt;
    }
    QList<QByteArray> stored;
    for (int i = 0; i < rows.size(); ++i) {
        // Each row is tested before it is converted. The first row with missing characters stops
        // the list, and its index is named in the message.
        const QString missing = text_file::charactersOutsideWindows1251(rows[i]);
        if (!missing.isEmpty()) {
            problem = QStringLiteral("ред %1 съдържа знаци, които кодовата таблица "
                                     "Windows-1251 няма: %2. Заменете ги в текста и опитайте "
                                     "отново")
                          .arg(i)
                          .arg(missing);
            return std::nullopt;
        }
        const QByteArray bytes = text_file::toWindows1251(rows[i]);
        // Row 0 is stored as plain bytes. Row 1 holds row 0 scrambled, and every later row holds
        // its own bytes scrambled.
        if (i == 0)
            stored.append(bytes);
        else if (i == 1)
            stored.append(scrambling::scramble(text_file::toWindows1251(rows[0])));
        else
            stored.append(scrambling::scramble(bytes));
    }
    // A list that has only row 0 still gets the scrambled hint appended. An empty list appends
    // nothing.
    if (rows.size() == 1)
        stored.append(scrambling::scramble(text_file::toWindows1251(rows[0])));
    return lesson_data::hexRowsFile(stored);
}

} // namespace

int scrambleLessonFolder(const QString& source, const QString& target, QTextStream& out,
                         QTextStream& err) {
    // The source folder is made absolute, so relativeFilePath later yields paths relative to it
    // whatever form `source` was given in.
    const QDir from(QFileInfo(source).absoluteFilePath());
    // A folder counts as a lesson only if it has the labels file.
    if (!QFileInfo::exists(from.filePath(kTasksFolder + QStringLiteral("/Uslowie_L.0.rows")))) {
        err << QStringLiteral("„%1“ не е папка на урок: в нея няма %2/Uslowie_L.0.rows.")
                   .arg(source, kTasksFolder)
            << kNotWritten << "\n";
        return kExitFileProblem;
    }
    const QDir to(target);
    // The target is accepted only if it is absent or an empty folder. Hidden and System in the
    // filter make hidden entries count as content.
    if (QFileInfo::exists(target) &&
        (!QFileInfo(target).isDir() ||
         !to.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))) {
        err << QStringLiteral("„%1“ вече съществува и не е празна папка.").arg(target)
            << kNotWritten << "\n";
        return kExitFileProblem;
    }

    // Everything is read and scrambled first, so a problem leaves no half-made lesson.
    std::map<QString, QByteArray> files;
    std::map<QString, int> spelled;
    int scrambledTasks = 0;
    // Walks every file, hidden ones included, in all subfolders. Folders are not listed
    // themselves, so an empty subfolder is not recreated in the copy.
    QDirIterator walk(from.absolutePath(), QDir::Files | QDir::Hidden,
                      QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        const QString relative = from.relativeFilePath(path);
        // Any .hexrows file anywhere marks the source as already scrambled. The whole run stops
        // before anything is written.
        if (relative.endsWith(QStringLiteral(".hexrows"))) {
            err << QStringLiteral("Урокът в „%1“ вече е кодиран (%2).").arg(source, relative)
                << kNotWritten << "\n";
            return kExitFileProblem;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            err << QStringLiteral("Файлът „%1“ не може да се прочете: %2.")
                       .arg(path, file.errorString())
                << kNotWritten << "\n";
            return kExitFileProblem;
        }
        const QByteArray bytes = file.readAll();
        if (!isTaskText(relative)) {
            // Files that are not task lists are copied byte for byte under the same relative path.
            files[relative] = bytes;
            continue;
        }
        QString problem;
        const std::optional<QByteArray> scrambled = scrambledTaskFile(bytes, spelled, problem);
        if (!scrambled) {
            err << QStringLiteral("Задачата в „%1“ не може да се кодира: %2.")
                       .arg(relative, problem)
                << kNotWritten << "\n";
            return kExitFileProblem;
        }
        // chopped(4) removes "rows" and keeps the dot: "Vesno_Zad/Uslowie_L.3.rows" becomes
        // "Vesno_Zad/Uslowie_L.3.hexrows".
        files[relative.chopped(4) + QStringLiteral("hexrows")] = *scrambled;
        ++scrambledTasks;
    }

    // Whether the target existed is recorded before writing, so that cleanup knows what state to
    // restore.
    const bool madeTarget = !QFileInfo::exists(target);
    // std::map iterates in key order, so files are written in sorted order of their relative
    // paths.
    for (const auto& [relative, bytes] : files) {
        const QString path = to.filePath(relative);
        QString reason;
        // Creates every missing parent folder of the file. saveWholeFile's result is read as a
        // failure reason, and an empty one means success.
        if (!QDir().mkpath(QFileInfo(path).path()))
            reason = QStringLiteral("папката не може да се създаде");
        else
            reason = saveWholeFile(path, bytes);
        if (!reason.isEmpty()) {
            err << QStringLiteral("Файлът „%1“ не може да се запише: %2.").arg(path, reason);
            // The target was empty or absent: it is left so.
            QDir(target).removeRecursively();
            // removeRecursively deletes the target folder itself as well, so an empty folder that
            // was there beforehand is created again.
            if (!madeTarget)
                QDir().mkpath(target);
            err << kNotWritten << "\n";
            return kExitFileProblem;
        }
    }
    // The count reported is the number of task lists that were scrambled.
    out << QStringLiteral("В „%1“ е записан урокът с кодирани текстове на %2 задачи. Изграждане: "
                          "cmake -DVESNO_LESSON_DIR=%1 …; настройките на този урок включват "
                          "ключ 31 сами.")
               .arg(target)
               .arg(scrambledTasks)
        << "\n";
    if (!spelled.empty()) {
        QStringList changes;
        // Walking kSpelledOut keeps the report in the table's order. count() is tested before
        // operator[] so that no zero entry is inserted.
        for (const auto& [sign, spelling] : kSpelledOut)
            if (spelled.count(sign))
                changes << QStringLiteral("%1 → %2 (%3)").arg(sign, spelling).arg(spelled[sign]);
        out << QStringLiteral("Знаци, които Windows-1251 няма, са изписани: %1.")
                   .arg(changes.join(QStringLiteral(", ")))
            << "\n";
    }
    return kExitDone;
}
