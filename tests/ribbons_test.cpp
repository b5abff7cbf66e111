// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance/cwiat.h"
#include "lesson_window/vesno.h"
#include "lesson_window/vesno_dis.h"
#include "tasks_window/vesno_n.h"
#include "tests/support/configuration_builder.h"
#include "tests/support/lesson_window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>

namespace {

class Ribbons : public LessonWindowFixture {
  protected:
    const Shape& ribbon(int i) const { return window->Shape_Lenta[i]; }
    const Vesno::RibbonState& state() const { return window->ribbonState(); }
    // What the student sees in the middle of a ribbon's part, labels over it and all.
    QColor seenAt(const QImage& surface, int i) const {
        return surface.pixelColor(ribbon(i).widget()->geometry().center());
    }
};

TEST_F(Ribbons, ThreePointsOfTenSecondsAtTheDesignSize) {
    open({.viewingTimes = {"10", "10", "10"}, .switchesOn = {10, 13, 19}});
    EXPECT_EQ(state().Plan_step, 3666);
    EXPECT_EQ(state().Rest_left, 360);
    EXPECT_EQ(state().Rest_width, 11000);
    EXPECT_EQ(state().Done_width, 15);
    for (int place = 1; place <= 3; ++place) {
        SCOPED_TRACE(place);
        choose(place);
        EXPECT_EQ(state().Time_step, 500);
        EXPECT_EQ(state().Rest_height, 5000);
        EXPECT_EQ(state().Fill_top, 5500);
        EXPECT_EQ(state().Fill_height, 15);
        seconds(1);
        EXPECT_TRUE(ribbon(0).visible());
        EXPECT_TRUE(ribbon(1).visible());
        EXPECT_EQ(ribbon(0).height(), 4500);
        EXPECT_EQ(ribbon(1).top(), 5000);
        EXPECT_EQ(ribbon(1).height(), 515);
        EXPECT_EQ(ribbon(0).top(), 495) << "the remaining part keeps its top";
        seconds(9);
        EXPECT_EQ(ribbon(0).height(), 0);
        EXPECT_EQ(ribbon(1).top(), 500);
        EXPECT_EQ(ribbon(1).height(), 5015);
        EXPECT_EQ(window->pointDone(place), 1);
    }
    EXPECT_EQ(state().Points_counted, 3);
    // Three steps of 3666 leave 2 twips of red: too little to show, so none is left.
    EXPECT_EQ(ribbon(2).left(), 11358);
    EXPECT_FALSE(ribbon(2).visible());
    EXPECT_EQ(ribbon(2).width(), 0);
    EXPECT_EQ(ribbon(3).width(), 11013);
    EXPECT_TRUE(ribbon(3).visible());
    EXPECT_EQ(window->Label_Ve[1].toolTip(),
              " Лявата (зелената) част представя какъв материал от плана е преминат, а "
              "дясната (червената) оставащият ");
    EXPECT_TRUE(window->mnu_Wyprosi.enabled()) << "every point is covered";

    // At the next second the point has no time left: the time ribbon goes away.
    seconds(1);
    EXPECT_FALSE(ribbon(0).visible());
    EXPECT_FALSE(ribbon(1).visible());
}

TEST_F(Ribbons, PlanRibbonStepsAfterEachCoveredPoint) {
    open({.viewingTimes = {"2", "2", "2"}, .switchesOn = {10, 19}});
    const struct { float left, rest, done; } after[] = {{4026, 7334, 3681}, {7692, 3668, 7347}};
    for (int place = 1; place <= 2; ++place) {
        choose(place);
        seconds(2);
        EXPECT_EQ(ribbon(2).left(), after[place - 1].left) << place;
        EXPECT_EQ(ribbon(2).width(), after[place - 1].rest) << place;
        EXPECT_EQ(ribbon(3).width(), after[place - 1].done) << place;
        EXPECT_TRUE(ribbon(2).visible());
    }
    EXPECT_FALSE(window->mnu_Wyprosi.enabled()) << "one point is left and switch 16 is off";
}

TEST_F(Ribbons, TheFirstStepComesAtTheNextWholeSecondOfTheTimer) {
    for (int before = 0; before <= 9; ++before) {
        SCOPED_TRACE(before);
        Program fresh;
        Vesno& lesson = fresh.vesno();
        fresh.vesno_n().List_Vn[4].setList(10, QStringLiteral("1"));
        for (int i = 0; i < 20 + before; ++i)
            lesson.Timer1.tick();
        lesson.List_Ve[0].setListIndex(0);
        const int waited = 10 - before;
        for (int i = 1; i < waited; ++i)
            lesson.Timer1.tick();
        EXPECT_EQ(lesson.pointTime(1), 10) << "after " << waited - 1 << " ticks";
        lesson.Timer1.tick();
        EXPECT_EQ(lesson.pointTime(1), 9) << "after " << waited << " ticks";
        for (int i = 0; i < 90; ++i)
            lesson.Timer1.tick();
        EXPECT_EQ(lesson.pointDone(1), 1) << "covered at the tenth step";
    }
}

TEST_F(Ribbons, SecondsKeepTheirPhaseWhenTheTimerIsSwitchedOffAndOn) {
    open({.viewingTimes = {"10"}});
    ticks(4);
    choose(1);
    window->Timer1.setEnabled(false);
    window->Timer1.setEnabled(true);
    EXPECT_EQ(window->tickCount(), 4);
    ticks(5);
    EXPECT_EQ(window->pointTime(1), 10);
    ticks(1);
    EXPECT_EQ(window->pointTime(1), 9);
}

TEST_F(Ribbons, EveryTickEmptiesTheClipboard) {
    open();
    for (int i = 0; i < 12; ++i) {
        QApplication::clipboard()->setText(QStringLiteral("преписан план"));
        window->Timer1.tick();
        EXPECT_TRUE(QApplication::clipboard()->text().isEmpty()) << "tick " << i + 1;
    }
}

TEST_F(Ribbons, SwitchThirteenKeepsTheTasksLockedWhileAPointRuns) {
    open({.viewingTimes = {"2", "5"}, .switchesOn = {10, 13, 16, 17}});
    choose(1);
    seconds(2);
    ASSERT_TRUE(window->mnu_Wyprosi.enabled()) << "switch 16 opens it at a covered point";
    choose(2);
    seconds(1);
    EXPECT_FALSE(window->mnu_Wyprosi.enabled());
    // Leaving the unfinished point for the finished one does not open it again.
    choose(1);
    seconds(3);
    EXPECT_FALSE(window->mnu_Wyprosi.enabled());
    EXPECT_FALSE(ribbon(0).visible());
    choose(2);
    seconds(5);
    EXPECT_TRUE(window->mnu_Wyprosi.enabled()) << "until some point is covered";
}

TEST_F(Ribbons, WithSwitchThirteenOffTheTimeRibbonStaysHidden) {
    open({.viewingTimes = {"3"}, .switchesOn = {10, 16}});
    choose(1);
    seconds(1);
    EXPECT_FALSE(ribbon(0).visible());
    EXPECT_FALSE(ribbon(1).visible());
    EXPECT_EQ(window->pointTime(1), 2) << "the countdown runs all the same";
}

TEST_F(Ribbons, WithSwitchNineteenOffThePlanRibbonIsHiddenAtTheFirstCoveredPoint) {
    open({.viewingTimes = {"1"}});
    choose(1);
    seconds(1);
    EXPECT_EQ(window->pointDone(1), 1);
    EXPECT_FALSE(ribbon(2).visible());
    EXPECT_FALSE(ribbon(3).visible());
    EXPECT_EQ(ribbon(3).width(), 15) << "the plan ribbon takes no step";
    EXPECT_TRUE(window->Label_Ve[1].toolTip().isEmpty());
}

// The remaining part of the time ribbon is rounded before it is divided, so its steps
// may add up to a little more than it is; it stops at zero.
TEST_F(Ribbons, TheTimeRibbonNeverGoesBelowZero) {
    open({.viewingTimes = {"2"}, .switchesOn = {10, 13}});
    // At this inner height the remaining part is 4981.7 twips long, rounded up to 4982.
    window->setInnerSize(11880, 8160);
    window->Form_Resize();
    choose(1);
    ASSERT_NEAR(state().Rest_height, 4981.7, 0.1);
    ASSERT_EQ(state().Time_step, 2491);
    seconds(1);
    EXPECT_NEAR(ribbon(0).height(), 2490.7, 0.1);
    seconds(1);
    EXPECT_EQ(ribbon(0).height(), 0);
    EXPECT_EQ(state().Rest_height, 0);
}

TEST_F(Ribbons, ALessonWithoutShownPointsTakesNoStep) {
    for (const QStringList& plan : {QStringList{"Само тема"}, QStringList{"Тема", "001 a"}}) {
        SCOPED_TRACE(plan.join(QLatin1Char('|')).toStdString());
        Program fresh;
        fresh.vesno_dis().Plan_Vesno[0].setItems(plan);
        const Vesno& lesson = fresh.vesno();
        EXPECT_EQ(lesson.List_Ve[0].listCount(), 0);
        EXPECT_EQ(lesson.ribbonState().Plan_step, 0);
        EXPECT_EQ(lesson.pointDone(0), 0);
    }
}

// The whole first half of the lesson as a class meets it: a teacher's configuration with
// everything open but the two switches that make the student finish the plan first.
TEST_F(Ribbons, CoveringTheWholePlanUnderATeachersConfiguration) {
    ConfigurationBuilder().allSwitches(true).setSwitch(16, false).setSwitch(17, false).writeTo(
        folder());
    open();
    ASSERT_TRUE(messages.asked().empty()) << "the configuration is accepted";
    ASSERT_EQ(window->List_Ve[0].listCount(), 3);
    EXPECT_FALSE(window->mnu_Wyprosi.enabled());
    float green = ribbon(3).width();
    for (int place = 1; place <= 3; ++place) {
        SCOPED_TRACE(place);
        choose(place);
        const int length = window->pointTime(place);
        ASSERT_GE(length, 1);
        EXPECT_FALSE(window->List_Ve[0].enabled()) << "locked while the point runs";
        seconds(1);
        EXPECT_TRUE(ribbon(0).visible());
        EXPECT_LT(ribbon(0).height(), 5000) << "the yellow part shrinks";
        EXPECT_FALSE(window->mnu_Wyprosi.enabled());
        seconds(length - 1);
        EXPECT_EQ(window->pointDone(place), 1);
        EXPECT_GT(ribbon(3).width(), green) << "the green part grows";
        green = ribbon(3).width();
        seconds(1);
        EXPECT_TRUE(window->List_Ve[0].enabled());
        EXPECT_EQ(window->mnu_Wyprosi.enabled(), place == 3);
    }
}

TEST_F(Ribbons, TheLabelsOverTheRibbonsStaySeeThroughAfterTheLookIsApplied) {
    open({.viewingTimes = {"2", "10", "2"}, .switchesOn = {10, 13, 19}});
    window->show();
    choose(1);
    seconds(3); // the first point covered: the plan ribbon shows both its parts
    choose(2);
    seconds(1); // the second one runs: the time ribbon shows
    for (int i = 0; i <= 3; ++i)
        ASSERT_TRUE(ribbon(i).visible()) << i;
    const QColor fills[] = {QColor(192, 192, 0), QColor(224, 224, 224), QColor(192, 0, 0),
                            QColor(0, 192, 0)};

    // "Цвят/шрифт", then "Запис" with nothing changed.
    window->mnu_Cwqt_Click();
    program.cwiat().mnu_zapis.click();
    const QImage afterSave = window->surface()->grab().toImage();
    for (int i = 0; i <= 3; ++i)
        EXPECT_EQ(seenAt(afterSave, i), fills[i]) << "ribbon part " << i;
    EXPECT_EQ(window->Label_Ve[1].backColor(), window->backColor()) << "the colour is kept";

    // The ribbons move on and stay in sight.
    seconds(1);
    const QImage nextSecond = window->surface()->grab().toImage();
    EXPECT_EQ(seenAt(nextSecond, 0), fills[0]);
    EXPECT_EQ(seenAt(nextSecond, 2), fills[2]);
}

} // namespace
