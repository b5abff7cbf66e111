// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/command_line.h"

#include "settings/configuration_file.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <QSet>
#include <optional>

namespace {

// These are the verbs compared against the first positional argument.
const QString kWrite = QStringLiteral("write");
const QString kShow = QStringLiteral("show");
const QString kCheck = QStringLiteral("check");

// The options that only `check` reads.
const QStringList kCheckOptions = {QStringLiteral("csv"), QStringLiteral("html"),
                                   QStringLiteral("jobs")};

// The options that only `write` reads; each one is given once.
const QStringList kSingleWriteOptions = {
    QStringLiteral("preset"),  QStringLiteral("bound"),   QStringLiteral("offered"),
    QStringLiteral("version"), QStringLiteral("date"),    QStringLiteral("output"),
    QStringLiteral("from"),    QStringLiteral("dry-run"), QStringLiteral("strict"),
};
// The options of `write` that may be repeated, one element at a time.
const QStringList kRepeatedWriteOptions = {
    QStringLiteral("switch"), QStringLiteral("level"),  QStringLiteral("time"),
    QStringLiteral("hint"),   QStringLiteral("factor"),
};

// The pattern allows only an optional sign and digits, so "1.5", " 3", "" and "0x10" are refused.
// The ok flag still catches digit strings too long for qint64.
std::optional<qint64> wholeNumber(const QString& text) {
    static const QRegularExpression digits(QStringLiteral("^[+-]?[0-9]+$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

// Reads "N=V" with N in 1..last, N not in `seen`. On failure `problem` says why.
std::optional<std::pair<int, qint64>> numberedValue(const QString& option, const QString& text,
                                                    const QString& shape, const QString& example,
                                                    const QString& what, int last,
                                                    QSet<qint64>& seen, QString& problem) {
    // The text is split at the first '='. "4=1" gives number 4 and value 1. "4=1=2" leaves "1=2"
    // as the value, which is refused, and text with no '=' is refused as well.
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    const std::optional<qint64> number = equals < 0 ? std::nullopt : wholeNumber(text.left(equals));
    const std::optional<qint64> value =
        equals < 0 ? std::nullopt : wholeNumber(text.mid(equals + 1));
    if (!number || !value) {
        problem = QStringLiteral("Неправилна стойност „%1“ за --%2: очаква се %3, например %4.")
                      .arg(text, option, shape, example);
        return std::nullopt;
    }
    // The range is checked on the qint64 before narrowing to int, so a huge number is refused
    // instead of wrapping. With last 8, both "9=1" and "0=1" are refused.
    if (*number < 1 || *number > last) {
        problem =
            QStringLiteral("%1 %2 няма: номерата са от 1 до %3.").arg(what).arg(*number).arg(last);
        return std::nullopt;
    }
    // The last of two values is not silently the one that counts.
    if (seen.contains(*number)) {
        problem = QStringLiteral("%1 %2 се среща повече от веднъж в --%3; дайте една "
                                 "стойност.")
                      .arg(what)
                      .arg(*number)
                      .arg(option);
        return std::nullopt;
    }
    // The caller keeps seen across every value of one option, so "--switch 4=1 --switch 4=0" is
    // caught on the second value.
    seen.insert(*number);
    return std::pair<int, qint64>(static_cast<int>(*number), *value);
}

QString parserProblem(const QCommandLineParser& parser) {
    // An unknown option is reported first, by its name, before the parser's other complaints are
    // looked at.
    if (!parser.unknownOptionNames().isEmpty())
        return QStringLiteral("Непозната опция „%1“.").arg(parser.unknownOptionNames().first());
    // The parser words its other complaints in English; the option's name is all we need.
    static const QRegularExpression quoted(QStringLiteral("'([^']*)'"));
    // The first single-quoted part of the error text is taken as the option's name; without one
    // the name is empty.
    const QRegularExpressionMatch match = quoted.match(parser.errorText());
    const QString name = match.hasMatch() ? match.captured(1) : QString();
    if (parser.errorText().startsWith(QLatin1String("Missing value")))
        return QStringLiteral("Опцията „%1“ изисква стойност.").arg(name);
    if (parser.errorText().startsWith(QLatin1String("Unexpected value")))
        return QStringLiteral("Опцията „%1“ не приема стойност.").arg(name);
    // Any other parser error gets the general message.
    return QStringLiteral("Командният ред не може да се разбере.");
}

// An option of `verb` given to another command: what to tell the teacher, or nothing.
QString optionOnlyFor(const QCommandLineParser& parser, const QStringList& names,
                      const QString& verb) {
    // The first option from names that was given decides the message. An empty string means none
    // of them was given.
    for (const QString& name : names) {
        if (parser.isSet(name))
            return QStringLiteral("Опцията --%1 се отнася само до командата %2.").arg(name, verb);
    }
    return {};
}

QString writeOptionElsewhere(const QCommandLineParser& parser) {
    return optionOnlyFor(parser, kSingleWriteOptions + kRepeatedWriteOptions, kWrite);
}

void addOptions(QCommandLineParser& parser) {
    // The help is written by hand, in Bulgarian; these descriptions are never shown.
    parser.addOptions({
        {{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("помощ")},
        {QStringLiteral("preset"), QStringLiteral("набор"),
         QStringLiteral("open|closed|classroom")},
        {QStringLiteral("from"), QStringLiteral("от файл"), QStringLiteral("FILE")},
        {QStringLiteral("dry-run"), QStringLiteral("без запис")},
        {QStringLiteral("strict"), QStringLiteral("строго")},
        {QStringLiteral("switch"), QStringLiteral("ключ"), QStringLiteral("K=0|1")},
        {QStringLiteral("bound"), QStringLiteral("граница"), QStringLiteral("N")},
        {QStringLiteral("offered"), QStringLiteral("предлагани"), QStringLiteral("N")},
        {QStringLiteral("level"), QStringLiteral("ниво"), QStringLiteral("T=L")},
        {QStringLiteral("time"), QStringLiteral("време"), QStringLiteral("T=S")},
        {QStringLiteral("hint"), QStringLiteral("подсказка"), QStringLiteral("T=S")},
        {QStringLiteral("factor"), QStringLiteral("коефициент"), QStringLiteral("P=V")},
        {QStringLiteral("version"), QStringLiteral("версия"), QStringLiteral("N")},
        {QStringLiteral("date"), QStringLiteral("дата"), QStringLiteral("YYYY/MM/DD")},
        {QStringLiteral("csv"), QStringLiteral("csv"), QStringLiteral("FILE")},
        {QStringLiteral("html"), QStringLiteral("html"), QStringLiteral("FILE")},
        {QStringLiteral("jobs"), QStringLiteral("работници"), QStringLiteral("N")},
        {{QStringLiteral("o"), QStringLiteral("output")},
         QStringLiteral("файл"),
         QStringLiteral("FILE")},
    });
}

// Reads the options of `write` into `command.request`.
void readWriteOptions(const QCommandLineParser& parser, const LessonFacts& lesson,
                      SettingsCommand& command) {
    SettingsRequest& request = command.request;
    QString& problem = command.problem;

    // --from is read first, so the preset and the single values on the same line are applied on
    // top of the file's request. fileProblem marks the problem as one of reading a file.
    if (parser.isSet(QStringLiteral("from"))) {
        command.inputPath = parser.value(QStringLiteral("from"));
        LoadedConfiguration loaded = loadConfiguration(command.inputPath, lesson);
        if (!loaded.problem.isEmpty()) {
            problem = loaded.problem;
            command.fileProblem = true;
            return;
        }
        request = loaded.request;
    }

    std::optional<Preset> preset;
    if (parser.isSet(QStringLiteral("preset"))) {
        const QString name = parser.value(QStringLiteral("preset"));
        if (name == QLatin1String("open")) {
            preset = Preset::Open;
        } else if (name == QLatin1String("closed")) {
            preset = Preset::Closed;
        } else if (name == QLatin1String("classroom")) {
            preset = Preset::Classroom;
        } else {
            problem = QStringLiteral("Няма набор „%1“: има open, closed и classroom.").arg(name);
            return;
        }
        // The preset is applied over the defaults or the loaded file but before the individual
        // values, so those override it.
        applyPreset(request, *preset, lesson);
    }

    QSet<qint64> seenSwitches;
    for (const QString& text : parser.values(QStringLiteral("switch"))) {
        const auto item = numberedValue(QStringLiteral("switch"), text, QStringLiteral("КЛЮЧ=0|1"),
                                        QStringLiteral("4=1"), QStringLiteral("Ключ"), kSwitchCount,
                                        seenSwitches, problem);
        if (!item)
            return;
        // Switches are numbered from 1 on the command line and stored at index number − 1.
        request.switches[item->first - 1] = item->second;
    }

    struct PerTask {
        const char* option;
        const char* shape;
        const char* example;
        QList<qint64>* values;
    };
    const PerTask perTask[] = {
        {"level", "ЗАДАЧА=НИВО", "3=2", &request.levels},
        {"time", "ЗАДАЧА=СЕКУНДИ", "3=600", &request.taskSeconds},
        {"hint", "ЗАДАЧА=СЕКУНДИ", "3=30", &request.hintSeconds},
    };
    for (const PerTask& kind : perTask) {
        // The classroom times follow the levels, including the ones just given.
        if (kind.values == &request.taskSeconds && preset == Preset::Classroom)
            applyClassroomTimes(request);
        // Each option starts with a fresh set, so the same task may be named once in --level and
        // once in --time.
        QSet<qint64> seen;
        for (const QString& text : parser.values(QLatin1String(kind.option))) {
            const auto item =
                numberedValue(QLatin1String(kind.option), text, QString::fromUtf8(kind.shape),
                              QLatin1String(kind.example), QStringLiteral("Задача"),
                              lesson.taskCount, seen, problem);
            if (!item)
                return;
            (*kind.values)[item->first - 1] = item->second;
        }
    }

    QSet<qint64> seenPoints;
    for (const QString& text : parser.values(QStringLiteral("factor"))) {
        const auto item =
            numberedValue(QStringLiteral("factor"), text, QStringLiteral("ТОЧКА=КОЕФИЦИЕНТ"),
                          QStringLiteral("1=5"), QStringLiteral("Точка от плана"),
                          static_cast<int>(request.factors.size()), seenPoints, problem);
        if (!item)
            return;
        request.factors[item->first - 1] = item->second;
    }

    struct Whole {
        const char* option;
        const char* hint;
        qint64* value;
    };
    const Whole wholes[] = {
        {"bound", "броят задачи, които остават в списъка", &request.bound},
        {"offered", "броят задачи, предлагани на ученика", &request.offered},
        {"version", "версията × 100, например 96 за 0.96", &request.version},
    };
    for (const Whole& whole : wholes) {
        // Only options that were given are read. A repeat has already been refused in
        // parseSettingsCommand, so value() sees a single value.
        if (!parser.isSet(QLatin1String(whole.option)))
            continue;
        const QString text = parser.value(QLatin1String(whole.option));
        const std::optional<qint64> value = wholeNumber(text);
        if (!value) {
            problem = QStringLiteral("Неправилна стойност „%1“ за --%2: очаква се цяло число – %3.")
                          .arg(text, QLatin1String(whole.option), QString::fromUtf8(whole.hint));
            return;
        }
        *whole.value = *value;
    }

    if (parser.isSet(QStringLiteral("date"))) {
        const QString text = parser.value(QStringLiteral("date"));
        static const QRegularExpression shape(QStringLiteral("^[0-9]{4}/[0-9]{2}/[0-9]{2}$"));
        const QDate date = QDate::fromString(text, QStringLiteral("yyyy/MM/dd"));
        // The pattern requires zero-padded digits in the form 4/2/2, and isValid() requires a real
        // date. "2009/02/30" has the right shape but is refused.
        if (!shape.match(text).hasMatch() || !date.isValid()) {
            problem = QStringLiteral("Неправилна дата „%1“ за --date: очаква се съществуваща "
                                     "дата във вида ГГГГ/ММ/ДД, например 2009/10/28.")
                          .arg(text);
            return;
        }
        request.date = date;
    }

    command.dryRun = parser.isSet(QStringLiteral("dry-run"));
    command.strict = parser.isSet(QStringLiteral("strict"));
    // The default path is set first, and -o replaces it only when given.
    command.outputPath = defaultConfigurationPath(lesson);
    if (parser.isSet(QStringLiteral("output"))) {
        command.outputPath = parser.value(QStringLiteral("output"));
        // An empty name would fall back to the lesson's own file and overwrite it.
        if (command.outputPath.trimmed().isEmpty()) {
            problem = QStringLiteral("Празно име на файл за -o; дайте име, например -o %1.")
                          .arg(defaultConfigurationPath(lesson));
            return;
        }
    }
}

} // namespace

SettingsCommand parseSettingsCommand(const QStringList& arguments, const LessonFacts& lesson) {
    SettingsCommand command;
    command.request = defaultRequest(lesson);

    QCommandLineParser parser;
    // Options after positional arguments are still parsed, so "check folder --csv out.csv" is
    // accepted.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    addOptions(parser);
    if (!parser.parse(arguments)) {
        command.problem = parserProblem(parser);
        return command;
    }
    // With --help, nothing else is checked and the command carries no problem.
    if (parser.isSet(QStringLiteral("help")))
        return command;

    // The values count catches "--csv a --csv b". The names count catches repeated flags that take
    // no value, such as --dry-run.
    for (const QString& name : kSingleWriteOptions + kCheckOptions) {
        if (parser.values(name).size() > 1 || parser.optionNames().count(name) > 1) {
            command.problem = QStringLiteral("Опцията --%1 е зададена повече от веднъж.").arg(name);
            return command;
        }
    }

    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty()) {
        command.problem =
            QStringLiteral("Не е казано какво да се прави: write, show, scramble или check.");
        return command;
    }
    const QString verb = positional.first();
    // check-only options are refused for the other verbs before any verb-specific checking.
    if (verb != kCheck) {
        command.problem = optionOnlyFor(parser, kCheckOptions, kCheck);
        if (!command.problem.isEmpty())
            return command;
    }
    if (verb == kCheck) {
        command.kind = SettingsCommand::Kind::Check;
        // Every write option is refused under check.
        command.problem = writeOptionElsewhere(parser);
        if (!command.problem.isEmpty())
            return command;
        // Everything after the verb is a folder.
        command.folders = positional.mid(1);
        if (command.folders.isEmpty()) {
            command.problem = QStringLiteral("Командата check иска поне една папка: папката на "
                                             "класа или папките на учениците.");
            return command;
        }
        command.csvPath = parser.value(QStringLiteral("csv"));
        command.htmlPath = parser.value(QStringLiteral("html"));
        for (const QString& name : {QStringLiteral("csv"), QStringLiteral("html")}) {
            // A name that is empty or only spaces is refused. An option that was not given leaves
            // its path empty, which means no report.
            if (parser.isSet(name) && parser.value(name).trimmed().isEmpty()) {
                command.problem = QStringLiteral("Празно име на файл за --%1.").arg(name);
                return command;
            }
        }
        if (parser.isSet(QStringLiteral("jobs"))) {
            const QString text = parser.value(QStringLiteral("jobs"));
            const std::optional<qint64> jobs = wholeNumber(text);
            // Values outside 1..256 are refused. Without --jobs, command.jobs keeps its default.
            if (!jobs || *jobs < 1 || *jobs > 256) {
                command.problem = QStringLiteral("Неправилна стойност „%1“ за --jobs: очаква се "
                                                 "цяло число от 1 до 256.")
                                      .arg(text);
                return command;
            }
            command.jobs = static_cast<int>(*jobs);
        }
        return command;
    }
    if (verb == kWrite) {
        command.kind = SettingsCommand::Kind::Write;
        // write takes nothing after the verb; the file name comes only from -o.
        if (positional.size() > 1) {
            command.problem = QStringLiteral("Командата write не приема „%1“; името на файла се "
                                             "дава с -o.")
                                  .arg(positional[1]);
            return command;
        }
        readWriteOptions(parser, lesson, command);
        return command;
    }
    if (verb == kShow || verb == QLatin1String("scramble")) {
        const bool scramble = verb != kShow;
        command.kind = scramble ? SettingsCommand::Kind::Scramble : SettingsCommand::Kind::Show;
        // scramble needs exactly two arguments after the verb, and show exactly one.
        if (scramble && positional.size() != 3) {
            command.problem =
                QStringLiteral("Командата scramble иска папката на урока и нова папка.");
            return command;
        }
        if (!scramble && positional.size() != 2) {
            command.problem = QStringLiteral("Командата show иска точно един файл.");
            return command;
        }
        command.problem = writeOptionElsewhere(parser);
        if (!command.problem.isEmpty())
            return command;
        command.inputPath = positional[1];
        // For show, value(2) gives an empty output path.
        command.outputPath = positional.value(2);
        return command;
    }
    // Any other verb is named back in the message.
    command.problem =
        QStringLiteral("Няма команда „%1“: има write, show, scramble и check.").arg(verb);
    return command;
}
