// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/configuration_file.h"

#include "content/configuration_check.h"
#include "content/configuration_record.h"
#include "platform/whole_file.h"
#include "settings/configuration_encoding.h"
#include "settings/configuration_view.h"

#include <QDir>
#include <QFileInfo>
#include <climits>

namespace {

// Separators are converted only for display in messages; the original path is still what gets
// opened and written.
QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

// Returns the tail of a sentence that loadConfiguration prefixes with the quoted file name; Valid
// yields an empty string because no refusal is needed.
QString refusal(ConfigurationVerdict verdict, const QByteArray& bytes, qint64 size,
                const LessonFacts& lesson) {
    switch (verdict) {
    case ConfigurationVerdict::WrongSize:
        return QStringLiteral("не е файл с настройки на урок: има %1 байта, а трябва да има "
                              "точно %2.")
            .arg(size)
            .arg(kFileSize);
    case ConfigurationVerdict::ForeignLesson: {
        // Record 4 of the file is the times record that carries the lesson code, the same record
        // viewConfiguration reads the code from, so the message can name the lesson the file was
        // written for.
        const auto record = decodeRecordOfFile(bytes, 4);
        const QString other = record ? decodeName(*record) : QString();
        if (other.isEmpty())
            return QStringLiteral("не е за урок %1: в него няма код на урок.").arg(lesson.code);
        return QStringLiteral("е за друг урок („%1“), а този урок е %2.").arg(other, lesson.code);
    }
    case ConfigurationVerdict::Broken:
        return QStringLiteral("е повреден: има стойности, с които урокът не може да работи "
                              "(име, по-дълго от 15 знака, отрицателна граница на задачите, "
                              "повече от 40 предлагани задачи или невъзможно време за "
                              "разглеждане на точка от плана). Запишете го отново с "
                              "vesno-settings write.");
    case ConfigurationVerdict::Valid:
        break;
    }
    return {};
}

// Starts from defaultRequest so any field the view does not cover keeps its default; tasks and
// points are copied only as far as both the view's list and the request's list reach, so a shorter
// list never overruns the other.
SettingsRequest requestOf(const ConfigurationView& view, const LessonFacts& lesson) {
    SettingsRequest request = defaultRequest(lesson);
    for (int k = 1; k <= kSwitchCount; ++k)
        request.switches[k - 1] = view.switches[k - 1];
    request.bound = view.bound;
    request.offered = view.offered;
    for (int t = 0; t < view.tasks.size() && t < request.levels.size(); ++t) {
        request.levels[t] = view.tasks[t].level;
        request.taskSeconds[t] = view.tasks[t].seconds;
        request.hintSeconds[t] = view.tasks[t].hintSeconds;
    }
    for (int p = 0; p < view.points.size() && p < request.factors.size(); ++p)
        request.factors[p] = view.points[p].factor;
    request.version = view.version;
    // Inverts dateNumber: the quotient by 10000 is the year, the hundreds-and-tens part taken
    // modulo 100 is the month, and the last two digits are the day.
    request.date = QDate(view.date / 10000, view.date / 100 % 100, view.date % 100);
    return request;
}

} // namespace

// Checks run cheapest first: empty path, name length, directory, existence, permission to open,
// then content. The first failure sets problem and returns at once, so bytes stay empty whenever
// problem is set.
LoadedConfiguration loadConfiguration(const QString& path, const LessonFacts& lesson) {
    LoadedConfiguration loaded;
    const QString name = shown(path);
    if (path.isEmpty()) {
        loaded.problem = QStringLiteral("Не е дадено име на файл с настройки.");
        return loaded;
    }
    const QFileInfo info(path);
    // The limit is applied to the file name alone, measured in bytes of the local 8-bit encoding
    // rather than in characters.
    if (info.fileName().toLocal8Bit().size() > NAME_MAX) {
        loaded.problem = QStringLiteral("Името на файла „%1“ е твърде дълго (най-много %2 "
                                        "байта); проверете го.")
                             .arg(name)
                             .arg(NAME_MAX);
        return loaded;
    }
    if (info.isDir()) {
        loaded.problem =
            QStringLiteral("„%1“ е папка; дайте името на файла с настройки в нея.").arg(name);
        return loaded;
    }
    if (!info.exists()) {
        loaded.problem = QStringLiteral("Файлът „%1“ не съществува. Проверете името и папката "
                                        "(файлът на този урок се казва %2).")
                             .arg(name, defaultConfigurationPath(lesson));
        return loaded;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        loaded.problem =
            QStringLiteral("Файлът „%1“ не може да се прочете: нямате право да го четете.")
                .arg(name);
        return loaded;
    }
    // The size is taken from the file itself, so a WrongSize message reports the real length even
    // though at most kFileSize + 1 bytes are read.
    const qint64 size = file.size();
    // One byte more than a whole file is enough to tell that it is too long.
    const QByteArray bytes = file.read(kFileSize + 1);
    const ConfigurationVerdict verdict =
        checkConfiguration(bytes, lesson.code, lesson.pointTextLengths);
    if (verdict != ConfigurationVerdict::Valid) {
        loaded.problem =
            QStringLiteral("Файлът „%1“ %2").arg(name, refusal(verdict, bytes, size, lesson));
        return loaded;
    }
    loaded.bytes = bytes;
    // The request is rebuilt from the parsed view, so saving it again reproduces the fields the
    // view carries.
    loaded.request = requestOf(viewConfiguration(bytes, lesson), lesson);
    return loaded;
}

QString defaultConfigurationPath(const LessonFacts& lesson) {
    return lesson.code + QStringLiteral(".VFG");
}

QString backupPath(const QString& path) { return path + QStringLiteral(".bak"); }

// Failure has three forms, each giving an empty result with problem set: a request that
// requestProblem rejects (badRequest true), a lesson code encodeConfiguration cannot store, and a
// file that fails the player's own check (both with badRequest false).
QByteArray encodeRequest(const LessonFacts& lesson, const SettingsRequest& request,
                         QString& problem, bool& badRequest) {
    badRequest = false;
    problem = requestProblem(lesson, request);
    if (!problem.isEmpty()) {
        badRequest = true;
        return {};
    }
    const std::optional<QByteArray> bytes = encodeConfiguration(lesson, request);
    if (!bytes) {
        problem = QStringLiteral("Кодът на урока „%1“ не се побира в конфигурационния файл "
                                 "(най-много 15 знака на кирилица или латиница).")
                      .arg(lesson.code);
        return {};
    }
    // The same check the player makes: a file this tool writes is never one it refuses.
    if (checkConfiguration(*bytes, lesson.code, lesson.pointTextLengths) !=
        ConfigurationVerdict::Valid) {
        problem = QStringLiteral("Вътрешна грешка: сглобеният файл не минава проверката на урока.");
        return {};
    }
    return *bytes;
}

SaveOutcome saveConfiguration(const QString& path, const LessonFacts& lesson,
                              const SettingsRequest& request) {
    SaveOutcome outcome;
    const QString notWritten = QStringLiteral(" Файлът не е записан.");
    if (path.isEmpty()) {
        outcome.badRequest = true;
        outcome.message = QStringLiteral("Не е дадено име на файл.") + notWritten;
        return outcome;
    }
    QString problem;
    const QByteArray bytes = encodeRequest(lesson, request, problem, outcome.badRequest);
    // An empty array is the failure signal from encodeRequest; its problem text already explains
    // why.
    if (bytes.isEmpty()) {
        outcome.message = problem + notWritten;
        return outcome;
    }

    const QString name = shown(path);
    const QString nothingChanged = QStringLiteral(" Нищо не е променено.");
    // Refused before the old file is read for its copy: a link would be read through.
    if (const QString refused = refusedSaveTarget(path); !refused.isEmpty()) {
        outcome.message =
            QStringLiteral("Файлът „%1“ не може да се запише: %2.").arg(name, refused) +
            nothingChanged;
        return outcome;
    }
    const QFileInfo target(path);
    bool keptOld = false;
    // Only an existing regular file is copied; when nothing is there, keptOld stays false and the
    // messages say nothing changed instead of mentioning a backup.
    if (target.isFile()) {
        QFile old(path);
        if (!old.open(QIODevice::ReadOnly)) {
            outcome.message = QStringLiteral("Старият файл „%1“ не може да се прочете, за да се "
                                             "запази копие от него: нямате право да го четете.")
                                  .arg(name) +
                              nothingChanged;
            return outcome;
        }
        // The backup is written before the target is touched, so if the copy fails the old file is
        // still in place and unchanged.
        const QString reason = saveWholeFile(backupPath(path), old.readAll());
        if (!reason.isEmpty()) {
            outcome.message = QStringLiteral("Копието „%1“ на стария файл не може да се запише: "
                                             "%2.")
                                  .arg(shown(backupPath(path)), reason) +
                              nothingChanged;
            return outcome;
        }
        keptOld = true;
    }
    // At this point any old file is already safe in its backup, so a failed write is reported as
    // leaving the old file unchanged.
    const QString reason = saveWholeFile(path, bytes);
    if (!reason.isEmpty()) {
        outcome.message =
            QStringLiteral("Файлът „%1“ не може да се запише: %2.").arg(name, reason) +
            (keptOld ? QStringLiteral(" Старият файл е непроменен.") : nothingChanged);
        return outcome;
    }

    outcome.saved = true;
    const QString absolute = shown(target.absoluteFilePath());
    const QString folder = shown(target.absolutePath());
    outcome.message = QStringLiteral("Записан е „%1“.").arg(absolute);
    if (keptOld)
        outcome.message += QStringLiteral(" Старият файл е запазен като „%1“.")
                               .arg(shown(backupPath(target.absoluteFilePath())));
    // Only the file name is compared, not the folder; a file with the right name tells the teacher
    // which folder the lesson must start from, and any other name gets instructions to copy it
    // under the expected name.
    if (target.fileName() == defaultConfigurationPath(lesson))
        outcome.message += QStringLiteral(" Урокът %1, стартиран от папката „%2“, ще го прочете "
                                          "при следващото си стартиране.")
                               .arg(lesson.code, folder);
    else
        outcome.message += QStringLiteral(" Урокът %1 чете само файл с името %2: копирайте го под "
                                          "това име в папката, от която се стартира урокът.")
                               .arg(lesson.code, defaultConfigurationPath(lesson));
    return outcome;
}
