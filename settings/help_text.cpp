#include "content/configuration_check.h"
#include "settings/lesson_switches.h"
#include "settings/number_text.h"
#include "settings/settings_request.h"
#include "settings/settings_tool.h"

#include <QTextStream>

namespace {

// "1, 3–13, 15–26": the switches that `isOn` picks, as runs.
template <typename Picks> QString switchRuns(Picks isOn) {
    QStringList runs;
    for (int k = 1; k <= kSwitchCount; ++k) {
        if (!isOn(k))
            continue;
        int last = k;
        while (last < kSwitchCount && isOn(last + 1))
            ++last;
        runs << (last == k ? QString::number(k) : QStringLiteral("%1–%2").arg(k).arg(last));
        k = last;
    }
    return runs.join(QStringLiteral(", "));
}

} // namespace

QString settingsToolHelp(const LessonFacts& lesson) {
    const SettingsRequest defaults = defaultRequest(lesson);
    const QString file = lesson.code + QStringLiteral(".VFG");
    QString text;
    QTextStream out(&text);
    out << "Настройка на урок " << lesson.code;
    if (!lesson.topic.isEmpty())
        out << " („" << lesson.topic << "“)";
    out << " за класа.\n\n";
    out << "Употреба:\n"
           "  vesno-settings write [--preset open|closed] [опции] [-o ФАЙЛ]\n"
           "  vesno-settings show ФАЙЛ\n"
           "  vesno-settings scramble ПАПКА_НА_УРОК НОВА_ПАПКА\n"
           "  vesno-settings --help\n\n";
    out << "Урокът чете настройките си от файла " << file
        << " в папката, от която е стартиран.\n\n";

    out << "Команди:\n"
           "  write  записва файл с настройки (без -o: "
        << file
        << " в текущата папка).\n"
           "         Всичко незададено остава както е в урока.\n"
           "  show   показва файл с настройки като таблица.\n"
           "  scramble  копира папка на урок, като кодира текстовете на задачите;\n"
           "         урок, изграден от копието (cmake -DVESNO_LESSON_DIR=…), не издава\n"
           "         решенията, а ключ 31 се включва сам.\n\n";

    out << "Опции на write:\n"
           "  --preset open|closed  основата, която другите опции променят:\n"
           "                        open – отворен урок в клас: включени са всички ключове,\n"
           "                        които урокът използва ("
        << switchRuns(switchOnWhenOpen)
        << "),\n"
           "                        без ключ 31; closed – всички ключове изключени.\n"
           "                        Ключ 31 винаги следва урока (кодиран ли е).\n"
           "                        Без --preset: open.\n"
           "  --switch K=0|1        изключва (0) или включва (1) ключ K, от 1 до "
        << kSwitchCount
        << ";\n"
           "                        може да се повтаря. Какво прави всеки ключ: show.\n"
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
        << ", преди множителя за нивото.\n"
           "  --hint T=СЕКУНДИ      след колко секунди се показва подсказката на задача T,\n"
           "                        от 0 до "
        << kMaxSeconds
        << ".\n"
           "  --factor P=V          секунди за разглеждане на 100 знака от точка P на плана (1–"
        << lesson.pointTextLengths.size()
        << ");\n"
           "                        точката се разглежда знаци × V / 100 + 2 секунди, което\n"
           "                        трябва да е от "
        << kMinViewingSeconds << " до " << kMaxViewingSeconds
        << " (по подразбиране V = " << kDefaultViewingFactor
        << ").\n"
           "  --version N           версията × 100 (урокът: "
        << defaults.version << ", т.е. " << versionText(defaults.version)
        << ").\n"
           "  --date ГГГГ/ММ/ДД     дата на изданието (урокът: "
        << defaults.date.toString(QStringLiteral("yyyy/MM/dd"))
        << ").\n"
           "  -o, --output ФАЙЛ     къде да се запише файлът.\n"
           "  -h, --help            тази помощ.\n\n";

    out << "Нивата, времената и подсказките на задачите по подразбиране са тези на урока;\n"
           "за да ги видите: vesno-settings write -o проба.VFG && vesno-settings show "
           "проба.VFG\n\n";

    out << "Пример:\n"
           "  vesno-settings write --preset closed --switch 1=1 --switch 10=1 --offered 10\n"
           "  vesno-settings show "
        << file << "\n\n";

    out << "Изход: 0 – готово; 1 – файлът не може да се прочете или запише, или не става\n"
           "за този урок; 2 – грешна команда или стойност (тогава нищо не се записва).\n";
    out.flush();
    return text;
}
