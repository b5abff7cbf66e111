// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "appearance/vesno_glos.h"
#include "lesson_window/vesno.h"
#include "tasks_window/vesno_n.h"
#include "tests/support/configuration_builder.h"
#include "tests/support/lesson_fixture.h"

#include <QStringList>
#include <initializer_list>

// A lesson started with a configuration and handed over to the tasks window.
// In the built-in lesson task 1 is of level 1 with 20 seconds and a hint after 5; task 2
// is of level 3 and task 5 of level 2; tasks 3 and 4 are of level 1; only task 1 has
// solution rows. The default configuration is the settings tool's: every switch on but
// the one of scrambled texts.
class TasksWindow : public LessonFixture {
  protected:
    Vesno_n& open(const ConfigurationBuilder& config = ConfigurationBuilder()) {
        config.writeTo(folder());
        program.vesno().mnu_Wyprosi_Click();
        return program.vesno_n();
    }
    Vesno_n& tasks() { return program.vesno_n(); }
    ListBox& choices() { return program.vesno().List_Ve[1]; }
    ListBox& wremena(int j) { return program.vesno_glos().Wremena[j]; }

    // Timer_n's ticks, as the clock would deliver them.
    void tick(int times = 1) {
        for (int i = 0; i < times; ++i)
            tasks().Timer_n.tick();
    }
    // Chooses the task at `position` as a student's click does; the questions that follow
    // are answered from `answers`, then with their default button.
    void choose(int position, std::initializer_list<message_box::Answer> answers = {}) {
        for (message_box::Answer a : answers)
            messages.answer(a);
        tasks().List_Vn[1].setListIndex(position);
    }
    QStringList askedTexts() const {
        QStringList texts;
        for (const auto& request : messages.asked())
            texts << request.text;
        return texts;
    }
};
