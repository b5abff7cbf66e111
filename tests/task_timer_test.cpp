// SPDX-License-Identifier: GPL-3.0-or-later
// The task countdown: tenths counted in double precision, the hint after its delay, the
// time-up with the authors' solution or the teacher's refusal.
#include "appearance/vesno_zad.h"
#include "tests/support/tasks_window_fixture.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

using message_box::Answer;

// The hint box opens with this heading followed by two CRLF pairs, four characters in all, before
// the hint text itself.
const QString kHintHeading = QStringLiteral("Имате достъп до допълнително упътване за въпроса");

class TaskTimer : public TasksWindow {
  protected:
    // Gives task t (at position t - 1) its own values and chooses it.
    void chooseWith(int t, const char* level, const char* seconds, const char* hint) {
        // The Wremena lists are indexed by task number, with 4 the level, 1 the seconds and 0 the
        // hint delay. The task list position is t − 1. Only Yes is queued, so any difficulty
        // question that follows gets the default button.
        wremena(4).setList(t, QString::fromUtf8(level));
        wremena(1).setList(t, QString::fromUtf8(seconds));
        wremena(0).setList(t, QString::fromUtf8(hint));
        choose(t - 1, {Answer::Yes});
    }
    // Ticks until the shown task is over; how many it took.
    int tickUntilOver() {
        // The cap of 100000 ticks keeps a task that never ends from hanging the run; the cap is
        // then returned and fails the caller's bound.
        int ticks = 0;
        // A locked answer box is how the window marks a task as over.
        while (!tasks().Text_Vn[0].locked() && ticks < 100000) {
            tick();
            ++ticks;
        }
        return ticks;
    }
};

// Twelve ticks of a tenth each leave 20 − 1.2 = 18.8 seconds, and the caption shows only the whole
// seconds, "18". The clipboard is refilled before every tick, so each tick must empty it again.
TEST_F(TaskTimer, FirstTickShowsTheWholeSecondsLeftAndEmptiesTheClipboard) {
    Vesno_n& window = open();
    for (int i = 1; i <= 12; ++i) {
        QGuiApplication::clipboard()->setText("подсказано отвън");
        tick();
        EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty()) << "tick " << i;
    }
    EXPECT_EQ(window.Chasownik_Label[0].caption(), "18");
    EXPECT_NEAR(window.remainingTime(), 18.8, 1e-9);
}

// Task 1 shows its hint after 5 seconds. The box is still empty after 39 ticks and must be filled
// two ticks later, so either tick 40 or tick 41 may show it.
TEST_F(TaskTimer, HintComesOnTheFortiethOrFortyFirstTick) {
    Vesno_n& window = open();
    tick(39);
    EXPECT_TRUE(window.Text_Vn[4].text().isEmpty());
    EXPECT_EQ(wremena(0).list(1), "5");
    tick(2);
    const QString hint = window.Text_Vn[4].text();
    EXPECT_TRUE(hint.startsWith(kHintHeading + "\r\n\r\n")) << hint.toStdString();
    // The text after the heading is row 0 of Uslowie_L[1], which holds task 1's rows.
    EXPECT_EQ(hint.mid(kHintHeading.size() + 4), program.vesno_zad().Uslowie_L[1].list(0));
    EXPECT_EQ(wremena(0).list(1), "0") << "shown once: its delay is spent";
    EXPECT_DOUBLE_EQ(window.hintDelay(), 0);
}

// 20 seconds at a tenth per tick is 200 ticks. After 199 the caption already reads "0" but the
// task is not over; within three more ticks it is locked.
TEST_F(TaskTimer, TimeUpFollowsTheTwoHundredthCountingTick) {
    Vesno_n& window = open();
    tick(199);
    EXPECT_FALSE(window.Text_Vn[0].locked());
    EXPECT_EQ(window.Chasownik_Label[0].caption(), "0");
    tick(3);
    EXPECT_TRUE(window.Text_Vn[0].locked());
    EXPECT_EQ(window.Chasownik_Label[0].caption(), "0") << "never below zero";
    EXPECT_EQ(wremena(1).list(1), "0");
    EXPECT_EQ(wremena(0).list(1), "0");
    const QString solution = window.Text_Vn[3].text();
    // The shown solution starts with CRLF, then task 1's solution rows. Picture set 2 is the one
    // for solutions.
    EXPECT_TRUE(solution.startsWith("\r\n#include <iostream>")) << solution.left(40).toStdString();
    EXPECT_TRUE(window.mnu_ZapReshen[3].visible());
    EXPECT_EQ(window.pictureSet(), 2);

    // Over: further ticks change nothing.
    const double left = window.remainingTime();
    tick(5);
    EXPECT_DOUBLE_EQ(window.remainingTime(), left);
    EXPECT_EQ(window.Text_Vn[3].text(), solution);
}

// Switch 25 is off, so no difficulty question is asked. With 7 s and a hint after 2 s, level 2
// multiplies both by 10 and level 3 by 1000. Levels "0" and "" count as level 1. The multiplied
// delay is read only after a tick. Choosing task 1 between rows lets task 4 start afresh each
// time.
TEST_F(TaskTimer, LevelsMultiplyTheTimeAndTheHintDelay) {
    Vesno_n& window = open(ConfigurationBuilder().setSwitch(25, false));
    const struct {
        const char* level;
        double seconds, delay;
    } cases[] = {{"1", 7, 2}, {"2", 70, 20}, {"3", 7000, 2000}, {"0", 7, 2}, {"", 7, 2}};
    for (const auto& c : cases) {
        chooseWith(4, c.level, "7", "2");
        EXPECT_DOUBLE_EQ(window.remainingTime(), c.seconds) << "level '" << c.level << "'";
        tick();
        EXPECT_DOUBLE_EQ(window.hintDelay(), c.delay) << "level '" << c.level << "'";
        choose(0, {Answer::Yes});
    }
    // With mode 3, LoadTaskTime leaves the hint delay at the value it had before the call.
    window.LoadTaskTime(3);
    EXPECT_DOUBLE_EQ(window.hintDelay(), 2) << "another mode does nothing";
}

TEST_F(TaskTimer, HintOfALevelTwoTaskWaitsForTheListedTimeAgainstTheMultiplied) {
    // 30 s listed, hint after 1: 300 s to count; the hint needs 30 − remaining − 10 > −1.
    Vesno_n& window = open(ConfigurationBuilder().setSwitch(25, false));
    chooseWith(4, "2", "30", "1");
    // After 2789 ticks, 278.9 s are counted and 21.1 s remain: 30 − 21.1 − 10 = −1.1, which is not
    // above −1. After 2791 ticks, 20.9 s remain: −0.9, so the hint shows.
    tick(2789);
    EXPECT_TRUE(window.Text_Vn[4].text().isEmpty());
    tick(2);
    EXPECT_FALSE(window.Text_Vn[4].text().isEmpty());
}

// With switch 5 off, task 1's hint delay row is never spent and stays "5".
TEST_F(TaskTimer, WithoutSwitch5NoHintWhileTheTimeCounts) {
    Vesno_n& window = open(ConfigurationBuilder().setSwitch(5, false));
    tick(199);
    EXPECT_TRUE(window.Text_Vn[4].text().isEmpty());
    EXPECT_EQ(wremena(0).list(1), "5");
}

// Even with switch 6 off, task 1 still shows the authors' solution when its time runs out.
TEST_F(TaskTimer, WithoutSwitch6OnlyTheFirstTaskShowsItsSolution) {
    Vesno_n& window = open(ConfigurationBuilder().setSwitch(6, false).setSwitch(25, false));
    tick(202);
    EXPECT_TRUE(window.Text_Vn[3].text().startsWith("\r\n#include"));

    // Task 3 runs out too: the refusal, and its solution item stays hidden.
    chooseWith(3, "1", "1", "0");
    // A 1-second task ends within 12 ticks: ten tenths plus a margin for the lock.
    EXPECT_LE(tickUntilOver(), 12);
    EXPECT_EQ(window.Text_Vn[3].text(), Vesno_n::kNoSolutionAccess);
    EXPECT_FALSE(window.mnu_ZapReshen[3].visible());
}

TEST_F(TaskTimer, WithoutSwitch6AnOverTaskChosenWhileLockedShowsTheRefusal) {
    // Task 1 over, answer box locked; then task 4 whose time is over too: the tick's
    // path for a locked answer box holds the teacher's switch as well.
    Vesno_n& window = open(ConfigurationBuilder().setSwitch(6, false).setSwitch(25, false));
    Vesno_Zad& zad = program.vesno_zad();
    // Task 4's rows are hint, blank, condition and solution. Redowe_L[2] set to 3 makes row 3,
    // "решение", the whole solution.
    zad.Uslowie_L[4].setItems({"подсказка", "", "условие", "решение"});
    zad.Redowe_L[2].setList(4, "3");
    tick(202);
    ASSERT_TRUE(window.Text_Vn[0].locked());
    // Zero seconds means task 4 is already over when it is chosen.
    wremena(1).setList(4, "0");
    choose(3, {Answer::Yes});
    EXPECT_TRUE(window.Text_Vn[0].locked()) << "a task with no time left stays locked";
    tick();
    EXPECT_EQ(window.Text_Vn[3].text(), Vesno_n::kNoSolutionAccess);
    EXPECT_TRUE(window.Text_Vn[4].text().startsWith(kHintHeading));
    EXPECT_DOUBLE_EQ(window.remainingTime(), 0);

    // With switch 6 on the same path shows the solution.
    setSwitch(6, true);
    choose(0, {Answer::Yes});
    choose(3, {Answer::Yes});
    tick();
    EXPECT_EQ(window.Text_Vn[3].text(), "\r\nрешение");
}

TEST_F(TaskTimer, NothingCountsWithoutATaskOrWithASolutionShown) {
    Vesno_n& window = open();
    tick(4);
    double left = window.remainingTime();
    // Index −1 means no task is chosen, and the countdown stops. A non-empty solution box stops it
    // too.
    window.List_Vn[1].setListIndex(-1);
    tick(3);
    EXPECT_DOUBLE_EQ(window.remainingTime(), left);

    window.List_Vn[1].setListIndex(0);
    tick(2);
    left = window.remainingTime();
    window.Text_Vn[3].setText("вече има текст");
    tick(3);
    EXPECT_DOUBLE_EQ(window.remainingTime(), left);
}

TEST_F(TaskTimer, ATaskWithoutSolutionRowsStaysEmptyAndShowsItsHintOnceOver) {
    Vesno_n& window = open(ConfigurationBuilder().setSwitch(5, false).setSwitch(25, false));
    program.vesno_zad().Redowe_L[2].setList(3, "99"); // past task 3's last row
    chooseWith(3, "1", "1", "0");
    // Switch 5 is off, so the hint does not appear while the time counts. The tick after the lock
    // shows it, and the next three leave the solution box empty.
    EXPECT_LE(tickUntilOver(), 12);
    EXPECT_TRUE(window.Text_Vn[3].text().isEmpty());
    EXPECT_TRUE(window.mnu_ZapReshen[3].visible());
    EXPECT_TRUE(window.Text_Vn[4].text().isEmpty());
    tick();
    EXPECT_TRUE(window.Text_Vn[4].text().startsWith(kHintHeading))
        << "the locked path shows the hint whatever switch 5 says";
    tick(3);
    EXPECT_TRUE(window.Text_Vn[3].text().isEmpty());
}

TEST_F(TaskTimer, CountdownSurvivesAnotherTaskOnlyWhileTheMarkerNamesIt) {
    Vesno_n& window = open(ConfigurationBuilder().setSwitch(25, false));
    // Task 3 has 10 ticks counted, and leaving for task 4 moves the marker to it. Returning
    // reloads task 3's listed seconds instead of the time it had left.
    choose(2, {Answer::Yes}); // task 3
    tick(10);
    const double left = window.remainingTime();
    choose(3, {Answer::Yes}); // task 4 takes the marker
    choose(2, {Answer::Yes}); // back: task 3 starts again
    EXPECT_GT(window.remainingTime(), left);
    EXPECT_DOUBLE_EQ(window.remainingTime(), wremena(1).list(3).toDouble());
}

} // namespace
