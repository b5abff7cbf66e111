#include "settings/settings_tool.h"

#include "content/configuration_check.h"
#include "content/configuration_record.h"
#include "platform/whole_file.h"
#include "settings/command_line.h"
#include "settings/configuration_encoding.h"
#include "settings/configuration_view.h"
#include "settings/scramble_lesson.h"

#include <QFile>

namespace {

QString fileName(const LessonFacts& lesson) { return lesson.code + QStringLiteral(".VFG"); }

int write(const SettingsCommand& command, const LessonFacts& lesson, QTextStream& out,
          QTextStream& err) {
    const QString notWritten = QStringLiteral(" Файлът не е записан.");
    const QString problem = requestProblem(lesson, command.request);
    if (!problem.isEmpty()) {
        err << problem << notWritten << "\n";
        return kExitBadRequest;
    }
    const std::optional<QByteArray> bytes = encodeConfiguration(lesson, command.request);
    if (!bytes) {
        err << QStringLiteral("Кодът на урока „%1“ не се побира в конфигурационния файл "
                              "(най-много 15 знака на кирилица или латиница).")
                   .arg(lesson.code)
            << notWritten << "\n";
        return kExitFileProblem;
    }
    // The same check the player makes: a file this tool writes is never one it refuses.
    if (checkConfiguration(*bytes, lesson.code, lesson.pointTextLengths) !=
        ConfigurationVerdict::Valid) {
        err << QStringLiteral("Вътрешна грешка: сглобеният файл не минава проверката на урока.")
            << notWritten << "\n";
        return kExitFileProblem;
    }

    const QString path = command.outputPath.isEmpty() ? fileName(lesson) : command.outputPath;
    const QString reason = saveWholeFile(path, *bytes);
    if (!reason.isEmpty()) {
        err << QStringLiteral("Файлът „%1“ не може да се запише: %2. Нищо не е променено.")
                   .arg(path, reason)
            << "\n";
        return kExitFileProblem;
    }
    out << QStringLiteral("Записан е „%1“ за урок %2. Сложете го в папката, от която се "
                          "стартира урокът, под името %3.")
               .arg(path, lesson.code, fileName(lesson))
        << "\n";
    return kExitDone;
}

QString refusal(ConfigurationVerdict verdict, const QByteArray& bytes, qint64 size,
                const LessonFacts& lesson) {
    switch (verdict) {
    case ConfigurationVerdict::WrongSize:
        return QStringLiteral("не е файл с настройки на урок: има %1 байта, а трябва да има "
                              "точно %2.")
            .arg(size)
            .arg(kFileSize);
    case ConfigurationVerdict::ForeignLesson: {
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
                              "разглеждане на точка от плана).");
    case ConfigurationVerdict::Valid:
        break;
    }
    return {};
}

int show(const SettingsCommand& command, const LessonFacts& lesson, QTextStream& out,
         QTextStream& err) {
    QFile file(command.inputPath);
    if (!file.open(QIODevice::ReadOnly)) {
        err << QStringLiteral("Файлът „%1“ не може да се отвори: %2.")
                   .arg(command.inputPath, file.errorString())
            << "\n";
        return kExitFileProblem;
    }
    const qint64 size = file.size();
    // One byte more than a whole file is enough to tell that it is too long.
    const QByteArray bytes = file.read(kFileSize + 1);
    const ConfigurationVerdict verdict =
        checkConfiguration(bytes, lesson.code, lesson.pointTextLengths);
    if (verdict != ConfigurationVerdict::Valid) {
        err << QStringLiteral("Файлът „%1“ %2")
                   .arg(command.inputPath, refusal(verdict, bytes, size, lesson))
            << "\n";
        return kExitFileProblem;
    }
    out << configurationTable(viewConfiguration(bytes, lesson), lesson);
    return kExitDone;
}

} // namespace

int runSettingsTool(const QStringList& arguments, const LessonFacts& lesson, QTextStream& out,
                    QTextStream& err) {
    const SettingsCommand command = parseSettingsCommand(arguments, lesson);
    if (!command.problem.isEmpty()) {
        err << command.problem << QStringLiteral(" Помощ: vesno-settings --help") << "\n";
        return kExitBadRequest;
    }
    switch (command.kind) {
    case SettingsCommand::Kind::Help:
        out << settingsToolHelp(lesson);
        return kExitDone;
    case SettingsCommand::Kind::Write:
        return write(command, lesson, out, err);
    case SettingsCommand::Kind::Show:
        return show(command, lesson, out, err);
    case SettingsCommand::Kind::Scramble:
        return scrambleLessonFolder(command.inputPath, command.outputPath, out, err);
    }
    return kExitBadRequest;
}
