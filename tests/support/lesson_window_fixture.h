// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/lesson_fixture.h"

#include <QStringList>
#include <initializer_list>

class Vesno;

// The lesson window opened without a configuration file, with the plan, its viewing
// times and the picture numbers a test gives, and then the switches it names turned on.
class LessonWindowFixture : public LessonFixture {
  protected:
    struct Lesson {
        QStringList plan = {};           // item 0 the topic; empty keeps the built-in plan
        QStringList pointTexts = {};     // Podtochki(i) for plan item i
        QStringList viewingTimes = {};   // by display position, from 1
        QStringList pictureNumbers = {}; // Spi_GR(3), item 0 the start picture
        std::initializer_list<int> switchesOn = {10};
        // A configuration file with every switch on; its viewing times replace the above.
        bool openConfiguration = false;
    };

    Vesno& open(const Lesson& lesson);
    Vesno& open() { return open(Lesson{}); }

    // Drives Timer1 through whole seconds, a second being ten ticks.
    void ticks(int n);
    void seconds(int n) { ticks(10 * n); }
    // Chooses the plan point at display position k (1-based), as a student's click does,
    // also when it is the selected one.
    void choose(int k);

    Vesno* window = nullptr;
};
