// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The forty switches of the configuration's first record, by what each governs in this
// program. Numbers that no name carries are switches the player never reads.
enum class Switch {
    TaskList = 1,                // the task list is open from the start
    Clock = 3,                   // the task countdown is shown
    Glossary = 4,                // the glossary is open
    Hints = 5,                   // a task's hint shows after its delay
    Solutions = 6,               // the authors' solution shows at time-up
    ColourEditor = 7,            // "Цвят/шрифт"
    LevelsList = 8,              // the levels list of the task types viewer
    ExtraMaterial = 9,           // "Допълнителен материал"
    Plan = 10,                   // the plan of the lesson
    SaveSolutionOnly = 11,       // "Запис само решение"
    ExitSummary = 12,            // the summary written at exit
    TimeRibbon = 13,             // the time ribbon, and no tasks while a point runs
    SaveConditionAndAnswer = 15, // "Запис условие+решение" shown
    TasksAnyTime = 16,    // "Задачи/Речник" open at any point, not only at the end
    PlanDuringPoint = 17, // the plan stays open while a point runs
    ResumePoint = 18,     // a point chosen again goes on with its remaining seconds
    PlanRibbon = 19,      // the plan ribbon; also information items 3 and 5
    InformationItems4And6 = 20, // information items 4 and 6
    InformationItems5And7 = 21,
    InformationItems6And8 = 22,
    InformationItems7And9 = 23,
    FocusViews = 24,         // the "Фокус" commands of both windows
    DifficultyQuestion = 25, // a level 2 or 3 task asks whether the student is sure
    KindsList = 26,          // the kinds list of the task types viewer
    ScrambledTexts = 31,     // the task texts are stored scrambled
};

constexpr int kSwitchCount = 40;

constexpr int switchNumber(Switch s) { return static_cast<int>(s); }
// Switch k, 1..40, named or not; for going through all of them.
constexpr Switch switchAt(int k) { return static_cast<Switch>(k); }
