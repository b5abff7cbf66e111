// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/configuration_check.h"
#include "settings/lesson_switches.h"
#include "settings/number_text.h"
#include "settings/settings_request.h"
#include "settings/settings_tool.h"

#include <QTextStream>

namespace {

// "1, 3–13, 15–26": the switches that `isOn` picks, as runs.
template <typename Picks> QString switchRuns(Picks isOn) {
    // Scans the switches once in ascending order. Each switch that is on opens a run, and the run
    // grows while the next switch is also on. Example: with 1, 3, 4 and 5 on, k = 1 gives "1"
    // because 2 is off, and k = 3 grows last to 5 and gives "3–5".
    QStringList runs;
    for (int k = 1; k <= kSwitchCount; ++k) {
        if (!isOn(k))
            continue;
        int last = k;
        // The bound test comes first, so isOn is never asked about switch kSwitchCount + 1.
        while (last < kSwitchCount && isOn(last + 1))
            ++last;
        runs << (last == k ? QString::number(k) : QStringLiteral("%1–%2").arg(k).arg(last));
        // Moving k to the end of the run lets the loop's ++k resume just past it, so no switch
        // inside a run starts a run of its own.
        k = last;
    }
    return runs.join(QStringLiteral(", "));
}

// "30, 20 и 15 с": the whole seconds each plan point is counted with the default factor.
QString defaultViewingTimes(const LessonFacts& lesson) {
    // Collects one entry per plan point, in lesson order: the whole seconds that pointViewingTime
    // counts at the default factor.
    QStringList seconds;
    for (const int length : lesson.pointTextLengths)
        seconds << QString::number(pointViewingTime(length, kDefaultViewingFactor).counted);
    // The last entry is taken off so that it can be joined with " и ". Example: {30, 20, 15}
    // becomes "30, 20" + " и " + "15" + " с". With one point only that number and " с" remain.
    // With no points the result is " с" alone.
    const QString last = seconds.isEmpty() ? QString() : seconds.takeLast();
    return (seconds.isEmpty() ? last
                              : seconds.join(QStringLiteral(", ")) + QStringLiteral(" и ") + last) +
           QStringLiteral(" с");
}

} // namespace

// Builds the whole help text in one QString through a QTextStream. The lesson's own numbers come
// from defaultRequest and the LessonFacts, so the text quotes the limits and defaults of the
// lesson this tool is built with: bound, offered, task count, point count, version and date.
QString settingsToolHelp(const LessonFacts& lesson) {
    // defaultRequest applies the open preset and copies the lesson's values, so the "урокът:"
    // figures below are the ones a write without options keeps.
    const SettingsRequest defaults = defaultRequest(lesson);
    // The settings file name is the lesson code plus ".VFG". It is reused in the usage text, in
    // the write command's default output and in the examples.
    const QString file = lesson.code + QStringLiteral(".VFG");
    QString text;
    QTextStream out(&text);
    out << "Настройка на урок " << lesson.code;
    // The topic is optional; without one the heading names only the lesson code.
    if (!lesson.topic.isEmpty())
        out << " („" << lesson.topic << "“)";
    out << " за класа.\n\n";
    out << "Употреба:\n"
           "  vesno-settings                       прозорец за настройка (без команден ред)\n"
           "  vesno-settings write [--from ФАЙЛ] [--preset open|closed|classroom] [опции]\n"
           "                       [-o ФАЙЛ] [--dry-run] [--strict]\n"
           "  vesno-settings show ФАЙЛ\n"
           "  vesno-settings scramble ПАПКА_НА_УРОК НОВА_ПАПКА\n"
           "  vesno-settings check ПАПКА... [--csv ФАЙЛ] [--html ФАЙЛ] [--jobs N]\n"
           "  vesno-settings --help\n\n";
    out << "Урокът чете настройките си от файла " << file
        << " в папката, от която е стартиран.\n\n";

    // The check command's per-task file names are built from the lesson code followed by
    // "_NN.TXT", so they change with the lesson.
    out << "Команди:\n"
           "  write  записва файл с настройки (без -o: "
        << file
        << " в текущата папка).\n"
           "         Всичко незададено остава както е в урока или във файла от --from.\n"
           "         Старият файл се запазва като ИМЕ.bak, преди да бъде заменен.\n"
           "  show   показва файл с настройки като таблица, с истинските времена на задачите.\n"
           "  scramble  копира папка на урок, като кодира текстовете на задачите;\n"
           "         урок, изграден от копието (cmake -DVESNO_LESSON_DIR=…), не издава\n"
           "         решенията, а ключ 31 се включва сам.\n"
           "  check  проверява решенията на класа: всяка програма от файловете "
        << lesson.code
        << "_NN.TXT\n"
           "         (или от OTCHET_S.TXT / OTCHET.TXT за задачи без такъв файл) се компилира\n"
           "         и пуска на тестовете на задачата в изолирана среда (bwrap, пакетът\n"
           "         bubblewrap), без мрежа и без достъп до другите файлове. ПАПКА е папката\n"
           "         на един ученик или папка на класа с по една подпапка за всеки ученик\n"
           "         (името на подпапката е името на ученика). Папките не се променят.\n"
           "         Таблицата ученик × задача се извежда на екрана.\n\n";
    out << "Опции на check:\n"
           "  --csv ФАЙЛ            записва резултатите за електронна таблица (UTF-8, „;“).\n"
           "  --html ФАЙЛ           записва ги като страница за печат.\n"
           "  --jobs N              колко програми да се проверяват едновременно\n"
           "                        (по подразбиране: колкото ядра има компютърът).\n\n";

    // The open preset's switch list comes from switchRuns(switchOnWhenOpen), the same predicate
    // applyPreset uses, so the help names the switches that preset actually turns on. The ranges
    // quoted below come from kMaxBound, kMaxSeconds and the viewing limits, the same constants
    // that requestProblem checks.
    out << "Опции на write:\n"
           "  --from ФАЙЛ           започва от съществуващ файл с настройки вместо от урока:\n"
           "                        променяте само това, което зададете.\n"
           "  --preset НАБОР        основата, която другите опции променят:\n"
           "                        open – урокът, както е направен: включени са всички\n"
           "                        ключове, които урокът използва ("
        << switchRuns(switchOnWhenOpen)
        << "), без ключ 31;\n"
           "                        closed – всички ключове изключени;\n"
           "                        classroom – ключовете на open и времена, в които ученикът\n"
           "                        може да работи: ниво 1 – 300 с (5 мин), ниво 2 – 30 с × 10\n"
           "                        (5 мин), ниво 3 – 3 с × 1000 (50 мин); подсказката идва\n"
           "                        след една трета от времето.\n"
           "                        Ключ 31 винаги следва урока (кодиран ли е).\n"
           "                        Без --preset: open (или ключовете от --from).\n"
           "  --switch K=0|1        изключва (0) или включва (1) ключ K, от 1 до "
        << kSwitchCount
        << ";\n"
           "                        може да се повтаря, по веднъж за ключ (таблицата е по-долу).\n"
           "  --bound N             колко задачи остават в списъка, от 0 до "
        << kMaxBound << " (урокът: " << defaults.bound
        << ").\n"
           "  --offered N           колко от тях се предлагат на ученика, от 0 до границата\n"
           "                        (урокът: "
        << defaults.offered
        << ").\n"
           "  --level T=L           ниво на трудност на задача T (1–"
        << lesson.taskCount
        << "): 1, 2 или 3.\n"
           "  --time T=СЕКУНДИ      време за задача T, от 0 до "
        << kMaxSeconds
        << ", преди множителя за нивото:\n"
           "                        ниво 1 ×1, ниво 2 ×10, ниво 3 ×1000 (600 с на ниво 2 са\n"
           "                        6000 с = 100 мин). Истинските времена показва show.\n"
           "  --hint T=СЕКУНДИ      след колко секунди се показва подсказката на задача T,\n"
           "                        от 0 до "
        << kMaxSeconds
        << ", също умножени според нивото.\n"
           "  --factor P=V          секунди за разглеждане на 100 знака от точка P на плана (1–"
        << lesson.pointTextLengths.size()
        << ");\n"
           "                        точката се разглежда знаци × V / 100 + 2 секунди; урокът\n"
           "                        брои цели секунди, от "
        << kMinViewingSeconds << " до " << kMaxViewingSeconds
        << ". По подразбиране V = " << kDefaultViewingFactor
        << ",\n                        и точките се разглеждат " << defaultViewingTimes(lesson)
        << ".\n"
           "  --version N           версията × 100 (урокът: "
        << defaults.version << ", т.е. " << versionText(defaults.version)
        << ").\n"
           "  --date ГГГГ/ММ/ДД     дата на изданието (урокът: "
        << defaults.date.toString(QStringLiteral("yyyy/MM/dd"))
        << ").\n"
           "  -o, --output ФАЙЛ     къде да се запише файлът.\n"
           "  --dry-run             показва какво би се записало, без да записва нищо.\n"
           "  --strict              отказва да запише настройки, при които ученикът не може\n"
           "                        да стигне до задачите (без него: само предупреждение).\n"
           "  -h, --help            тази помощ.\n\n";

    // Lists every switch from 1 to kSwitchCount, each number padded to width 2. Unused switches
    // get switchDescription's fallback text.
    out << "Ключове (0 = изключен, 1 = включен); какво става, когато ключът е включен:\n";
    for (int k = 1; k <= kSwitchCount; ++k)
        out << QStringLiteral("  %1  %2\n").arg(k, 2).arg(switchDescription(k));
    // The note states the first condition that lockOutWarning reports: plan switch 10 off together
    // with switch 16 off.
    out << "Ако планът е затворен (ключ 10 = 0), включете ключ 16, иначе „Задачи/Речник“ "
           "никога\nне се отваря.\n\n";

    out << "Примери:\n"
           "  # контролна работа: всичко затворено освен плана, задачите и часовника, 8 задачи\n"
           "  vesno-settings write --preset closed --switch 10=1 --switch 1=1 --switch 3=1 "
           "--offered 8\n"
           "  # урок в клас с подходящи времена\n"
           "  vesno-settings write --preset classroom\n"
           "  # само по-дълго време за задача 3 в съществуващия файл\n"
           "  vesno-settings write --from "
        << file << " --time 3=900\n"
        << "  vesno-settings show " << file << "\n\n";

    // These exit numbers are literal text and are not taken from the exit-code constants, so
    // changing a constant leaves this text as it is.
    out << "Изход: 0 – готово; 1 – файлът не може да се прочете или запише, или не става\n"
           "за този урок; 2 – грешна команда или стойност (тогава нищо не се записва);\n"
           "3 – check не може да пусне програмите тук (например липсва bubblewrap).\n";
    // Flushing pushes the stream's buffered output into text before it is returned.
    out.flush();
    return text;
}
