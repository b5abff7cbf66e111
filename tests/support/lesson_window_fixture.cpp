// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/lesson_window_fixture.h"

#include "appearance/vesno_glos.h"
#include "lesson_window/vesno.h"
#include "lesson_window/vesno_dis.h"
#include "lesson_window/vesno_gra.h"
#include "tests/support/configuration_builder.h"

Vesno& LessonWindowFixture::open(const Lesson& lesson) {
    // The content windows are created first, so the lesson window's load step reads
    // what the test put there.
    if (!lesson.plan.isEmpty())
        program.vesno_dis().Plan_Vesno[0].setItems(lesson.plan);
    for (int i = 0; i < lesson.pointTexts.size(); ++i)
        program.vesno_dis().Podtochki[i].setText(lesson.pointTexts[i]);
    for (int k = 0; k < lesson.viewingTimes.size(); ++k)
        program.vesno_glos().Wremena[2].setList(k + 1, lesson.viewingTimes[k]);
    if (!lesson.pictureNumbers.isEmpty())
        program.vesno_gra().Spi_GR[3].setItems(lesson.pictureNumbers);
    if (lesson.openConfiguration)
        ConfigurationBuilder().allSwitches(true).writeTo(folder());
    window = &program.vesno();
    for (int k : lesson.switchesOn)
        setSwitch(k, true);
    return *window;
}

void LessonWindowFixture::ticks(int n) {
    for (int i = 0; i < n; ++i)
        window->Timer1.tick();
}

void LessonWindowFixture::choose(int k) {
    // A click on the row that is already selected runs the handler too.
    if (window->List_Ve[0].listIndex() == k - 1)
        window->List_Ve_Click(0);
    else
        window->List_Ve[0].setListIndex(k - 1);
}
