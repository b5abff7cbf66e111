// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/lesson_switches.h"

#include <array>

namespace {

// Index k - 1 describes switch k; an empty entry is a switch the player never reads.
const std::array<const char*, kSwitchCount> kDescriptions = {
    "списъкът със задачите е достъпен още в началото",                        // 1
    "",                                                                       // 2
    "часовникът на задачите се вижда",                                        // 3
    "речникът е достъпен",                                                    // 4
    "подсказката на задачата се показва след своето закъснение",              // 5
    "при изтекло време се показва решението (от задача 2 нататък)",           // 6
    "менюто „Цвят/шрифт“ е достъпно",                                         // 7
    "списъкът с нивата на трудност в прегледа на видовете задачи е достъпен", // 8
    "„Допълнителен материал“ е достъпен",                                     // 9
    "учебният материал (планът на урока) е достъпен",                         // 10
    "командата „Запис само решение“ е достъпна",                              // 11
    "при изход се записва обобщение на работата",                             // 12
    "лентата на времето се вижда, докато тече точка от плана, а „Задачи/Речник“ "
    "е забранено през това време",                // 13
    "",                                           // 14
    "командата „Запис условие+решение“ се вижда", // 15
    "„Задачи/Речник“ е достъпно от началото и при всяка разгледана точка (изключен: "
    "едва след като се разгледат всички точки от плана)",      // 16
    "планът остава достъпен, докато тече времето на точка",    // 17
    "избрана отново точка продължава с оставащите си секунди", // 18
    "лентата на плана се вижда; „Държавни образователни изисквания“ и „Цел на урока“ "
    "са достъпни",                                                          // 19
    "„Продължителност на урока“ и „Междупредметни връзки“ са достъпни",     // 20
    "„Цел на урока“ и „Вътрешно предметни връзки“ са достъпни",             // 21
    "„Междупредметни връзки“ и „Необходими пособия“ са достъпни",           // 22
    "„Вътрешно предметни връзки“ и „Ход на урока“ са достъпни",             // 23
    "командите „Фокус“ на двата прозореца са достъпни",                     // 24
    "при избор на задача от ниво 2 или 3 ученикът се пита дали е сигурен",  // 25
    "списъкът с видовете решения в прегледа на видовете задачи е достъпен", // 26
    "",                                                                     // 27
    "",                                                                     // 28
    "",                                                                     // 29
    "",                                                                     // 30
    "текстовете на задачите са записани кодирани, а обобщението при изход "
    "отива в първия си файл (трябва да отговаря на урока; задава се сам)", // 31
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "", // 32..40
};

} // namespace

// The range is tested before the array is indexed, so any k outside 1..kSwitchCount yields false
// rather than a read past the table. A switch counts as used when its description is not empty.
bool switchIsUsed(int k) { return k >= 1 && k <= kSwitchCount && kDescriptions[k - 1][0] != '\0'; }

// Unused and out-of-range numbers both get the same fallback text, so a caller can print every k
// without checking it first.
QString switchDescription(int k) {
    if (!switchIsUsed(k))
        return QStringLiteral("не се използва");
    return QString::fromUtf8(kDescriptions[k - 1]);
}

// The scrambled-texts switch must tell the truth about the lesson, so no preset turns it on.
bool switchOnWhenOpen(int k) { return switchIsUsed(k) && switchAt(k) != Switch::ScrambledTexts; }

// Sorts each switch into the group the teacher sees it under. DifficultyQuestion sits with the
// tasks, and ScrambledTexts sits with the file records. Any value that no case lists falls through
// to the final return and is grouped as Unused.
SwitchGroup switchGroup(int k) {
    switch (switchAt(k)) {
    case Switch::TaskList:
    case Switch::Clock:
    case Switch::Hints:
    case Switch::Solutions:
    case Switch::DifficultyQuestion:
        return SwitchGroup::Tasks;
    case Switch::Glossary:
        return SwitchGroup::Glossary;
    case Switch::Plan:
    case Switch::TimeRibbon:
    case Switch::TasksAnyTime:
    case Switch::PlanDuringPoint:
    case Switch::ResumePoint:
    case Switch::PlanRibbon:
        return SwitchGroup::Plan;
    case Switch::ExtraMaterial:
    case Switch::InformationItems4And6:
    case Switch::InformationItems5And7:
    case Switch::InformationItems6And8:
    case Switch::InformationItems7And9:
        return SwitchGroup::Information;
    case Switch::SaveSolutionOnly:
    case Switch::ExitSummary:
    case Switch::SaveConditionAndAnswer:
    case Switch::ScrambledTexts:
        return SwitchGroup::Files;
    case Switch::ColourEditor:
    case Switch::LevelsList:
    case Switch::FocusViews:
    case Switch::KindsList:
        return SwitchGroup::Views;
    }
    return SwitchGroup::Unused;
}

// The switch has no default: Unused breaks out to the same final title that an out-of-enum value
// would get, and a compiler can still warn when a new group has no case.
QString switchGroupTitle(SwitchGroup group) {
    switch (group) {
    case SwitchGroup::Plan:
        return QStringLiteral("План на урока и път към задачите");
    case SwitchGroup::Tasks:
        return QStringLiteral("Задачи, часовник, подсказки и решения");
    case SwitchGroup::Glossary:
        return QStringLiteral("Речник");
    case SwitchGroup::Information:
        return QStringLiteral("Меню „Информация за урока“");
    case SwitchGroup::Files:
        return QStringLiteral("Записи във файлове");
    case SwitchGroup::Views:
        return QStringLiteral("Изглед и прегледи");
    case SwitchGroup::Unused:
        break;
    }
    return QStringLiteral("Неизползвани ключове");
}
