// SPDX-License-Identifier: GPL-3.0-or-later
// The tasks window at work: the hand-over from the lesson, choosing terms and tasks, the
// task countdown with its hint and solution, and the return to the lesson.
#include "appearance/vesno_glos.h"
#include "appearance/vesno_zad.h"
#include "lesson_window/vesno.h"
#include "lesson_window/vesno_gra.h"
#include "tasks_window/vesno_n.h"
#include "tests/support/configuration_builder.h"
#include "tests/support/tasks_window_fixture.h"
#include "ui/colors.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QListWidget>
#include <QTest>

namespace {

using message_box::Answer;

// The change-of-task and difficulty questions, as the fake message box records them.
const QString kChangeTask = QStringLiteral("Да премина ли към друга задача?");
const QString kDifficultTask =
    QStringLiteral("Задачата е с повишена трудност! \r\nСмятате ли, че ще се справите?");

TEST_F(TasksWindow, HandOverSelectsTheFirstTaskAndStartsItsCountdown) {
    Vesno_n& window = open();
    const Vesno& lesson = program.vesno();
    // The hand-over stops and hides the lesson and starts the tasks window's timer. Task 1 is
    // selected with its 20 s, and no question is asked.
    EXPECT_FALSE(lesson.Timer1.enabled());
    EXPECT_FALSE(lesson.isVisible());
    EXPECT_TRUE(window.Timer_n.enabled());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.List_Vn[1].listIndex(), 0);
    EXPECT_EQ(window.currentTask(), 1);
    EXPECT_EQ(choices().list(2), "0") << "the position, written after the choice";
    EXPECT_DOUBLE_EQ(window.remainingTime(), 20);
    EXPECT_TRUE(window.Text_Vn[2].text().startsWith("\r\n"));
    // A leading CRLF before each of rows 2 to 10 gives ten pieces when the text is split.
    EXPECT_EQ(window.Text_Vn[2].text().split("\r\n").size(), 10) << "rows 2 to 10 of task 1";
    EXPECT_FALSE(window.Text_Vn[0].locked());
    EXPECT_EQ(window.pictureSet(), 1);
    EXPECT_TRUE(messages.asked().empty());

    tick();
    // One tick leaves 19.9 s, shown as "19".
    EXPECT_EQ(window.Chasownik_Label[0].caption(), "19");
}

TEST_F(TasksWindow, TheMenusHandOverAndBack) {
    ConfigurationBuilder().writeTo(folder());
    Vesno& lesson = program.vesno();
    // The same hand-over and return go through the menu items' click path rather than calling the
    // handlers.
    lesson.mnu_Wyprosi.click();
    Vesno_n& window = program.vesno_n();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.Timer_n.enabled());
    EXPECT_FALSE(lesson.Timer1.enabled());
    window.mnu_IzhodN.click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.Timer_n.enabled());
    EXPECT_TRUE(lesson.Timer1.enabled());
}

TEST_F(TasksWindow, HandOverWithATaskSelectedLeavesTheMarker) {
    Vesno_n& window = open();
    choose(3, {Answer::Yes});
    window.mnu_IzhodN_Click();
    // With a task already selected, a new hand-over writes no position, so the planted "7"
    // survives and task 4 stays selected.
    choices().setList(2, "7");
    program.vesno().mnu_Wyprosi_Click();
    EXPECT_EQ(choices().list(2), "7");
    EXPECT_EQ(window.List_Vn[1].listIndex(), 3);
}

TEST_F(TasksWindow, LoadStepRunsBeforeTheConfigurationIsRead) {
    ConfigurationBuilder().setSwitch(15, true).writeTo(folder());
    program.vesno();
    Vesno_n& window = program.vesno_n();
    // The load step read switch 15 as 0; the access rules then offer the item for use.
    EXPECT_TRUE(window.mnu_ZapReshen[1].visible());
    EXPECT_TRUE(window.mnu_ZapReshen[1].enabled());
    EXPECT_EQ(wremena(0).list(0), "5");
    EXPECT_EQ(wremena(1).list(0), "20");
    EXPECT_DOUBLE_EQ(window.remainingTime(), 10);
    EXPECT_EQ(window.currentTask(), 1);
    EXPECT_FALSE(window.Text_Vn[0].locked());
    EXPECT_EQ(window.focusedBox(), 2);
}

TEST_F(TasksWindow, SaveWithConditionStaysOffWithoutTheTeachersSwitch) {
    ConfigurationBuilder().setSwitch(15, false).writeTo(folder());
    program.vesno();
    EXPECT_FALSE(program.vesno_n().mnu_ZapReshen[1].visible());
    EXPECT_FALSE(program.vesno_n().mnu_ZapReshen[1].enabled());
}

TEST_F(TasksWindow, FocusColoursTheFocusedBoxAndEmptiesTheClipboard) {
    Vesno_n& window = open();
    // The focused box gets this colour and the others 32768. Each focus change also empties the
    // clipboard.
    const quint32 focused = colors::rgb(125, 110, 105);
    const quint32 others = 32768; // row 7 of the appearance list
    for (int index : {3, 0, 4}) {
        QGuiApplication::clipboard()->setText("копие");
        window.Text_Vn_GotFocus(index);
        for (int i = 0; i <= 4; ++i)
            EXPECT_EQ(window.Text_Vn[i].backColor(), i == index ? focused : others)
                << "focus on " << index << ", box " << i;
        EXPECT_EQ(window.focusedBox(), index);
        EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
    }
}

TEST_F(TasksWindow, ReturnToTheLessonKeepsTheAnswerAndHandsTheTimersBack) {
    Vesno_n& window = open();
    choose(2, {Answer::Yes});
    window.Text_Vn[0].setText("моят отговор");
    tick(5);
    const double left = window.remainingTime();
    window.mnu_IzhodN_Click();

    const Vesno& lesson = program.vesno();
    // The answer is stored in List_Vn[3] at the row of the task number (3), while choices row 2
    // holds the list position (2).
    EXPECT_EQ(window.List_Vn[3].list(3), "моят отговор");
    EXPECT_EQ(choices().list(2), "2") << "the position, not the task number";
    // The remaining time is written with 15 significant digits, so the text matches the double
    // exactly.
    EXPECT_EQ(choices().list(choice_list::LeftSeconds), QString::number(left, 'g', 15));
    EXPECT_FALSE(window.Timer_n.enabled());
    EXPECT_TRUE(lesson.Timer1.enabled());
    EXPECT_TRUE(lesson.isVisible());
    EXPECT_FALSE(window.isVisible());

    // Shown again, the window still has the task, the answer and the time left; the
    // countdown resumes from there.
    program.vesno().mnu_Wyprosi_Click();
    EXPECT_EQ(window.List_Vn[1].listIndex(), 2);
    EXPECT_EQ(window.Text_Vn[0].text(), "моят отговор");
    tick();
    // The countdown resumes from the stored time: one tick takes 0.1 off it.
    EXPECT_NEAR(window.remainingTime(), left - 0.1, 1e-9);
}

TEST_F(TasksWindow, ChoosingTheShownTaskAfterAReturnRestartsItsTime) {
    Vesno_n& window = open();
    tick(30);
    window.mnu_IzhodN_Click();
    program.vesno().mnu_Wyprosi_Click();
    // After a return to the lesson, clicking the selected task restarts its full 20 s without
    // asking. Without a return, the same click keeps the time, as
    // ChoosingTheShownTaskAgainAsksNothingAndKeepsItsTime checks.
    window.List_Vn_Click(1); // the student clicks the selected task
    EXPECT_TRUE(messages.asked().empty());
    EXPECT_DOUBLE_EQ(window.remainingTime(), 20);
}

TEST_F(TasksWindow, ReturnWithNothingSelectedStoresIntoRowZero) {
    Vesno_n& window = open();
    // With nothing selected, the answer goes to row 0 and choices row 2 becomes "-1".
    window.List_Vn[1].setListIndex(-1);
    window.Text_Vn[0].setText("без задача");
    window.mnu_IzhodN_Click();
    EXPECT_EQ(window.List_Vn[3].list(0), "без задача");
    EXPECT_EQ(choices().list(2), "-1");
}

TEST_F(TasksWindow, CloseBoxReturnsToTheLessonAndKeepsTheWindow) {
    Vesno_n& window = open();
    window.Text_Vn[0].setText("не се губи");
    QCloseEvent event;
    // The close event is refused, so the window is only hidden and kept. The return still stores
    // task 1's answer in row 1 and hands the timers back.
    QCoreApplication::sendEvent(&window, &event);
    EXPECT_FALSE(event.isAccepted());
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(program.hasVesno_n());
    EXPECT_EQ(window.List_Vn[3].list(1), "не се губи");
    EXPECT_TRUE(program.vesno().isVisible());
    EXPECT_TRUE(program.vesno().Timer1.enabled());
    EXPECT_FALSE(window.Timer_n.enabled());
}

TEST_F(TasksWindow, ChoosingTheShownTaskAgainAsksNothingAndKeepsItsTime) {
    Vesno_n& window = open();
    window.Text_Vn[0].setText("отговор");
    choose(3, {Answer::Yes}); // task 4
    tick(7);
    const double left = window.remainingTime();
    window.Text_Vn[0].setText("друг отговор");
    messages.forget();
    // Clicking the shown task 4 asks nothing. It keeps the text now in the box and the time left.
    // Row 1 still holds task 1's answer, saved when task 1 was left.
    window.List_Vn_Click(1);
    EXPECT_TRUE(messages.asked().empty());
    EXPECT_EQ(window.Text_Vn[0].text(), "друг отговор");
    EXPECT_DOUBLE_EQ(window.remainingTime(), left);
    EXPECT_EQ(window.List_Vn[3].list(1), "отговор");
}

TEST_F(TasksWindow, NoToTheChangeOfTaskChangesNothing) {
    Vesno_n& window = open();
    choose(2, {Answer::Yes}); // task 3
    window.Text_Vn[0].setText("започнат отговор");
    tick(12);
    const QString condition = window.Text_Vn[2].text();
    const double left = window.remainingTime();

    // The first recorded question comes from the earlier choice of task 3, because the messages
    // were not forgotten. After "Не", the selection, condition, answer, time and running timer all
    // stay.
    choose(3, {Answer::No});
    EXPECT_EQ(askedTexts(), QStringList({kChangeTask, kChangeTask}));
    EXPECT_EQ(window.List_Vn[1].listIndex(), 2);
    EXPECT_EQ(window.currentTask(), 3);
    EXPECT_EQ(window.Text_Vn[2].text(), condition);
    EXPECT_EQ(window.Text_Vn[0].text(), "започнат отговор");
    EXPECT_DOUBLE_EQ(window.remainingTime(), left);
    EXPECT_TRUE(window.Timer_n.enabled());
}

// What the student sees in the task list after "Не": the shown task highlighted, and
// only it, whether the other task was clicked or reached with the arrow keys.
TEST_F(TasksWindow, NoLeavesTheShownTaskHighlightedAfterAClickOrAKey) {
    Vesno_n& window = open();
    choose(2, {Answer::Yes}); // task 3
    auto* list = static_cast<QListWidget*>(window.List_Vn[1].widget());
    list->setFocus();
    const auto shown = [list] {
        QList<int> highlighted;
        for (const QListWidgetItem* item : list->selectedItems())
            highlighted << list->row(item);
        return std::make_pair(list->currentRow(), highlighted);
    };
    const auto onTask3 = std::make_pair(2, QList<int>{2});

    // The click on row 1 is refused with "Не".
    messages.answer(Answer::No);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(askedTexts().last(), kChangeTask);
    EXPECT_EQ(window.currentTask(), 3);
    EXPECT_EQ(shown(), onTask3) << "a click on 02";

    messages.answer(Answer::No);
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(window.currentTask(), 3);
    EXPECT_EQ(shown(), onTask3) << "the up arrow";

    // With the default button, as Enter answers.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(window.currentTask(), 3);
    EXPECT_EQ(shown(), onTask3) << "the down arrow";

    // "Да", then "Не" to the difficulty of task 2: back to task 3.
    messages.answer(Answer::Yes);
    messages.answer(Answer::No);
    messages.forget();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(askedTexts(), QStringList({kChangeTask, kDifficultTask}));
    EXPECT_EQ(window.currentTask(), 3);
    EXPECT_EQ(shown(), onTask3) << "no to the difficulty question";
}

TEST_F(TasksWindow, NoWhileTheFirstTaskIsShownKeepsTheFirstTask) {
    Vesno_n& window = open();
    // Back from task 3, so the countdown marker names task 1 itself.
    choose(2, {Answer::Yes});
    choose(0, {Answer::Yes});
    tick(3);
    messages.forget();
    choose(4, {Answer::No});
    EXPECT_EQ(askedTexts(), QStringList({kChangeTask}));
    EXPECT_EQ(window.List_Vn[1].listIndex(), 0);
    EXPECT_EQ(window.currentTask(), 1);
    EXPECT_EQ(choices().list(2), "1");
    // Three ticks take 20 s down to 19.7. The refused change to task 5 leaves it untouched.
    EXPECT_NEAR(window.remainingTime(), 19.7, 1e-9);
}

TEST_F(TasksWindow, TheCountdownStandsStillOnlyWhileTheChangeQuestionIsOpen) {
    Vesno_n& window = open();
    std::vector<std::pair<QString, bool>> timerWhileAsked;
    // The handler records whether the timer ran while each question was open and answers Yes to
    // all of them.
    message_box::setHandler([&](const message_box::Request& request) {
        timerWhileAsked.emplace_back(request.text, window.Timer_n.enabled());
        return Answer::Yes;
    });
    choose(1); // task 2, of level 3
    const std::vector<std::pair<QString, bool>> expected = {{kChangeTask, false},
                                                            {kDifficultTask, true}};
    // The timer is stopped during the change question but runs again before the difficulty
    // question.
    EXPECT_EQ(timerWhileAsked, expected);
    EXPECT_TRUE(window.Timer_n.enabled());
}

TEST_F(TasksWindow, NoToTheDifficultyQuestionGoesBackAndAsksAgainForADifficultTask) {
    Vesno_n& window = open();
    // From task 1 (level 1) to task 2 (level 3): Yes, then No.
    choose(1, {Answer::Yes, Answer::No});
    EXPECT_EQ(askedTexts(), QStringList({kChangeTask, kDifficultTask}));
    EXPECT_EQ(window.List_Vn[1].listIndex(), 0);
    EXPECT_EQ(window.currentTask(), 1);

    // Onto task 5 (level 2), then towards task 2 with No: back to task 5, which asks too.
    choose(4, {Answer::Yes, Answer::Yes});
    EXPECT_EQ(window.currentTask(), 5);
    messages.forget();
    // Going from task 5 towards task 2, "Не" to task 2's difficulty returns to task 5. Task 5 is
    // level 2, so it asks the difficulty question again, and the queued Yes keeps it.
    choose(1, {Answer::Yes, Answer::No, Answer::Yes});
    EXPECT_EQ(askedTexts(), QStringList({kChangeTask, kDifficultTask, kDifficultTask}));
    EXPECT_EQ(window.List_Vn[1].listIndex(), 4);
    EXPECT_EQ(window.currentTask(), 5);
}

TEST_F(TasksWindow, WithoutSwitch25NoDifficultyQuestionIsAsked) {
    Vesno_n& window = open(ConfigurationBuilder().setSwitch(25, false));
    choose(1, {Answer::Yes});
    EXPECT_EQ(askedTexts(), QStringList({kChangeTask}));
    EXPECT_EQ(window.currentTask(), 2);
    // Task 2's listed 3000 s times 1000 for level 3.
    EXPECT_DOUBLE_EQ(window.remainingTime(), 3000.0 * 1000) << "level 3: a thousand times";
}

TEST_F(TasksWindow, EachTaskKeepsItsOwnAnswer) {
    Vesno_n& window = open(ConfigurationBuilder().setSwitch(25, false));
    window.Text_Vn[0].setText("първи");
    choose(2, {Answer::Yes});
    // A task with no stored answer shows " ", taken from the answer list.
    EXPECT_EQ(window.Text_Vn[0].text(), " ") << "the answer list's design row";
    // A two-line answer is stored and restored unchanged.
    window.Text_Vn[0].setText("трети\r\nна два реда");
    choose(0, {Answer::Yes});
    EXPECT_EQ(window.Text_Vn[0].text(), "първи");
    choose(2, {Answer::Yes});
    EXPECT_EQ(window.Text_Vn[0].text(), "трети\r\nна два реда");
    EXPECT_EQ(window.List_Vn[3].list(1), "първи");
}

TEST_F(TasksWindow, ConditionRowsFollowTheTaskRanges) {
    Vesno_n& window = open();
    Vesno_Zad& zad = program.vesno_zad();
    const struct {
        const char* name;
        QStringList rows;
        int first, end;
        QString shown;
    } cases[] = {
        {"two rows", {"hint", "", "A", "B"}, 2, 4, "\r\nA\r\nB"},
        {"past the end",
         {"h", "", "r2", "r3", "r4", "r5", "r6"},
         2,
         11,
         "\r\nr2\r\nr3\r\nr4\r\nr5\r\nr6\r\n\r\n\r\n\r\n"},
        {"empty range", {"h", "", "x"}, 2, 2, ""},
    };
    for (const auto& c : cases) {
        // Each row fills task 4's rows and sets its condition range in Redowe_L[1] and [2]. The
        // range runs from the first row up to, but not including, the end row, and each row is
        // preceded by CRLF.
        zad.Uslowie_L[4].setItems(c.rows);
        zad.Redowe_L[1].setList(4, QString::number(c.first));
        zad.Redowe_L[2].setList(4, QString::number(c.end));
        // Going to task 1 and back to task 4 reloads the edited condition.
        choose(0, {Answer::Yes});
        choose(3, {Answer::Yes});
        EXPECT_EQ(window.Text_Vn[2].text(), c.shown) << c.name;
    }
}

TEST_F(TasksWindow, TermChoiceShowsTheDefinitionOfTheLastEqualName) {
    Vesno_n& window = open();
    Vesno_Glos& glos = program.vesno_glos();
    const QString first = glos.glos_All[0].list(1);
    // Row 5 now bears the same name as row 1. Choosing position 0 after position 2 makes a real
    // change and lands on row 5, the last row with that name.
    glos.glos_All[0].setList(5, first);
    window.List_Vn[0].setListIndex(2);
    window.List_Vn[0].setListIndex(0);
    EXPECT_EQ(window.termIndex(), 5);
    EXPECT_EQ(window.Text_Vn[1].text(), glos.Glos[5].text());
    // Choices row 1 holds the term's position in the list, and picture set 0 is the one for terms.
    EXPECT_EQ(choices().list(1), "0");
    EXPECT_EQ(window.pictureSet(), 0);

    // A name that no row holds keeps the definition shown.
    window.List_Vn[0].setList(3, "няма такъв термин");
    window.List_Vn[0].setListIndex(3);
    EXPECT_EQ(window.termIndex(), 5);
    EXPECT_EQ(window.Text_Vn[1].text(), glos.Glos[5].text());
    // A name no row holds leaves the term index and the definition unchanged, but its position is
    // still recorded.
    EXPECT_EQ(choices().list(1), "3");
}

TEST_F(TasksWindow, PictureRowsChooseALessonPictureOrThePlaceholder) {
    Vesno_n& window = open();
    const Vesno_Gra& gra = program.vesno_gra();
    window.List_Vn[0].setListIndex(1);
    window.List_Vn[0].setListIndex(0); // term 1: picture 9
    EXPECT_TRUE(window.Picture_Vn[0].showsSamePictureAs(gra.Grafika_G[9]));
    EXPECT_TRUE(window.Picture_Vn[0].picture() != nullptr);
    window.List_Vn_Click(1); // task 1 again; its condition's picture row is 0
    EXPECT_TRUE(window.Picture_Vn[0].showsSamePictureAs(gra.Grafika_W[1]));
    EXPECT_FALSE(window.Picture_Vn[0].showsSamePictureAs(gra.Grafika_G[9]));
}

TEST_F(TasksWindow, MoreTasksPutsEveryTaskIntoTheList) {
    ConfigurationBuilder config;
    // Record 2's count of 5 limits the offered tasks, and the menu caption gives the other 22 − 5
    // = 17.
    config.record(2).count = 5;
    Vesno_n& window = open(config);
    EXPECT_EQ(window.List_Vn[1].listCount(), 5);
    EXPECT_EQ(window.mnu_All_zadachi.caption(), "+ 17 задачи");
    choose(2, {Answer::Yes});
    window.Text_Vn[0].setText("запазен");
    // The menu item adds every task up to 22 but keeps the selection and the answer, then disables
    // itself with a count of 0.
    window.mnu_All_zadachi.click();
    EXPECT_EQ(window.List_Vn[1].listCount(), 22);
    EXPECT_EQ(window.List_Vn[1].list(21), "22");
    EXPECT_EQ(window.List_Vn[1].listIndex(), 2);
    EXPECT_EQ(window.currentTask(), 3);
    EXPECT_EQ(window.Text_Vn[0].text(), "запазен");
    EXPECT_FALSE(window.mnu_All_zadachi.enabled());
    EXPECT_EQ(window.mnu_All_zadachi.caption(), "+0 задачи");
}

} // namespace
