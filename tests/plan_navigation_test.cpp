// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance/vesno_glos.h"
#include "lesson_window/vesno.h"
#include "lesson_window/vesno_dis.h"
#include "lesson_window/vesno_gra.h"
#include "tasks_window/vesno_n.h"
#include "tests/support/lesson_window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QtTest/QTest>

namespace {

class PlanNavigation : public LessonWindowFixture {
  protected:
    // List_Ve[0] is the plan list. Its items are the plan points after their keys are stripped and
    // their order is set.
    QStringList shownPlan() const { return window->List_Ve[0].items(); }
};

// pointDone(0) counts the points still waiting to be covered, here all three. pointTime(0) holds
// the chosen place, 0 before any choice.
TEST_F(PlanNavigation, TheDeliveredLessonShowsItsTopicAndThreePoints) {
    open();
    EXPECT_EQ(window->Text_Ve[0].text(), "Търсене - алгоритми");
    EXPECT_EQ(shownPlan(),
              QStringList({"1. Алгоритми за търсене", "2. Линейно (последователно) търсене.",
                           "3. Двоично търсене."}));
    EXPECT_EQ(window->pointDone(0), 3);
    // The start picture is 0: the default picture, an empty box in this lesson.
    EXPECT_EQ(window->pictureNo(), 0);
    EXPECT_FALSE(window->Picture_Ve[0].picture());
    EXPECT_EQ(window->pointTime(0), 0) << "no point chosen yet";
}

// At start the focus is on the plan but no point is chosen. Down chooses list index 0, which shows
// Podtochki[1]: list index i is plan point i + 1.
TEST_F(PlanNavigation, ThePlanHasTheFocusAtStartAndTheArrowKeyChoosesAPoint) {
    open({.openConfiguration = true});
    window->showModeless();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QWidget* plan = window->List_Ve[0].widget();
    EXPECT_EQ(QApplication::focusWidget(), plan);
    EXPECT_EQ(window->List_Ve[0].listIndex(), -1) << "the focus alone chooses nothing";
    QTest::keyClick(plan, Qt::Key_Down);
    EXPECT_EQ(window->List_Ve[0].listIndex(), 0);
    EXPECT_EQ(window->Text_Ve[1].text(), program.vesno_dis().Podtochki[1].text());
}

// The three-digit keys sort the plan, and the keys are stripped from what is shown. The point text
// follows its item: place 1 is "001 Първа", the third item, and it shows "за първа". Viewing times
// follow the place instead: place 1 takes the first time, 5 seconds, and both pointTime(place) and
// countdownLen start from that time.
TEST_F(PlanNavigation, KeysDecideTheOrderTimesFollowThePlaceTextsTheItem) {
    open({.plan = {"Тема", "003 Трета", "001 Първа", "002 Втора"},
          .pointTexts = {"тема", "за трета", "за първа", "за втора"},
          .viewingTimes = {"5", "6", "7"}});
    ASSERT_EQ(shownPlan(), QStringList({"Първа", "Втора", "Трета"}));
    const struct {
        int place;
        const char* text;
        int seconds;
    } cases[] = {{1, "за първа", 5}, {2, "за втора", 6}, {3, "за трета", 7}};
    for (const auto& c : cases) {
        choose(c.place);
        EXPECT_EQ(window->Text_Ve[1].text(), QString::fromUtf8(c.text)) << c.place;
        EXPECT_EQ(window->pointTime(0), c.place);
        EXPECT_EQ(window->pointTime(c.place), c.seconds) << c.place;
        EXPECT_EQ(window->countdownLen(), c.seconds) << c.place;
    }
}

// "002 ab" has six characters and is dropped, while "001 Едн" has exactly seven and stays.
// planCount still counts all three items, but only the two shown points are waited for.
TEST_F(PlanNavigation, ItemsShorterThanSevenCharactersAreLeftOut) {
    open({.plan = {"Тема", "001 Едн", "002 ab", "003 Две"}, .viewingTimes = {"4", "6"}});
    EXPECT_EQ(shownPlan(), QStringList({"Едн", "Две"}));
    EXPECT_EQ(window->planCount(), 3);
    // Only the two shown points are waited for.
    EXPECT_EQ(window->pointDone(0), 2);
}

// The "0" item is not shown and is not waited for. The menu item mnu_Wyprosi is enabled once both
// shown points are covered (2 s for place 1, 3 s for place 2) and pointDone(0) reaches 0.
TEST_F(PlanNavigation, APlaceholderDoesNotKeepTheTasksLockedForEver) {
    open({.plan = {"Тема", "001 Първа", "0", "002 Втора"},
          .viewingTimes = {"2", "3"},
          .switchesOn = {10, 17}});
    ASSERT_FALSE(window->mnu_Wyprosi.enabled()) << "switch 16 is off";
    choose(1);
    seconds(2);
    EXPECT_FALSE(window->mnu_Wyprosi.enabled()) << "one point is still uncovered";
    choose(2);
    seconds(3);
    EXPECT_EQ(window->pointDone(0), 0);
    EXPECT_TRUE(window->mnu_Wyprosi.enabled());
}

// When two items share a title, both places show the text of the later item.
TEST_F(PlanNavigation, TwoItemsWithOneTitleBothShowTheLaterOne) {
    open({.plan = {"Тема", "001 Същото", "002 Същото"},
          .pointTexts = {"", "по-ранното", "по-късното"},
          .viewingTimes = {"3", "3"}});
    for (int place : {1, 2}) {
        choose(place);
        EXPECT_EQ(window->Text_Ve[1].text(), "по-късното") << place;
    }
}

// With switch 10 off the closed-access text stays, the plan is disabled and a choice changes
// nothing. The point's time keeps its starting value of 12 seconds because no countdown starts.
TEST_F(PlanNavigation, WithSwitchTenOffAChoiceChangesNothing) {
    open({.switchesOn = {}});
    const QString closed = window->Text_Ve[1].text();
    EXPECT_EQ(closed, "Достъпът до учебния материал е забранен!");
    EXPECT_FALSE(window->List_Ve[0].enabled());
    choose(2);
    EXPECT_EQ(window->Text_Ve[1].text(), closed);
    EXPECT_EQ(window->pointTime(0), 0);
    seconds(3);
    EXPECT_EQ(window->pointTime(2), 12) << "no countdown runs";
}

// Each case uses a fresh Program instead of the fixture. Its point 1 is given 10 seconds and
// switches 10 and 18 are written straight into List_Vn[4]. Thirty ticks are three seconds, leaving
// 7. Choosing the running point again restarts it at 10 when switch 18 is off and keeps the 7 when
// it is on.
TEST_F(PlanNavigation, ChoosingTheRunningPointAgainAfterThreeOfTenSeconds) {
    const struct {
        bool switch18;
        int secondsLeft;
    } cases[] = {{false, 10}, {true, 7}};
    for (const auto& c : cases) {
        Program fresh;
        SCOPED_TRACE(c.switch18 ? "switch 18 on" : "switch 18 off");
        fresh.vesno_glos().Wremena[2].setList(1, QStringLiteral("10"));
        Vesno& lesson = fresh.vesno();
        ListBox& switches = fresh.vesno_n().List_Vn[4];
        switches.setList(10, QStringLiteral("1"));
        switches.setList(18, c.switch18 ? QStringLiteral("1") : QStringLiteral("0"));
        lesson.List_Ve[0].setListIndex(0);
        for (int i = 0; i < 30; ++i)
            lesson.Timer1.tick();
        ASSERT_EQ(lesson.pointTime(1), 7);
        lesson.List_Ve_Click(0);
        EXPECT_EQ(lesson.pointTime(1), c.secondsLeft);
        EXPECT_EQ(lesson.countdownLen(), c.secondsLeft);
    }
}

// With switch 18 on, point 1 is left after 4 of its 10 seconds and keeps 6. Point 2 keeps 3 of its
// 5. Choosing point 1 again resumes its countdown at 6 instead of 10.
TEST_F(PlanNavigation, SwitchEighteenResumesAPointLeftUnfinished) {
    open({.viewingTimes = {"10", "5"}, .switchesOn = {10, 17, 18}});
    choose(1);
    seconds(4);
    choose(2);
    seconds(2);
    EXPECT_EQ(window->pointTime(1), 6) << "a point left unfinished keeps its seconds";
    EXPECT_EQ(window->pointTime(2), 3);
    choose(1);
    EXPECT_EQ(window->countdownLen(), 6);
}

// With switch 17 off the plan stays disabled while the countdown runs. It is still disabled in the
// second in which the point is covered and is enabled one second later.
TEST_F(PlanNavigation, WithSwitchSeventeenOffThePlanIsLockedUntilThePointIsCovered) {
    open({.viewingTimes = {"3"}});
    choose(1);
    EXPECT_FALSE(window->List_Ve[0].enabled());
    seconds(3);
    EXPECT_FALSE(window->List_Ve[0].enabled()) << "covered, but the next second unlocks";
    seconds(1);
    EXPECT_TRUE(window->List_Ve[0].enabled());

    // A covered point chosen again locks the plan for at most one second.
    choose(1);
    EXPECT_FALSE(window->List_Ve[0].enabled());
    // Advances to the next multiple of ten ticks, the next whole second: from 43 ticks it runs 7,
    // and from 40 it runs a full 10.
    ticks(10 - window->tickCount() % 10);
    EXPECT_TRUE(window->List_Ve[0].enabled());
    EXPECT_EQ(window->pointTime(1), 0) << "a covered point starts no countdown";
}

TEST_F(PlanNavigation, WithSwitchSeventeenOnThePlanStaysOpen) {
    open({.openConfiguration = true});
    ASSERT_TRUE(window->List_Ve[0].enabled());
    choose(1);
    EXPECT_TRUE(window->List_Ve[0].enabled());
}

// A viewing time below a second would never be covered and would divide the time
// ribbon's length by zero; it runs as one second.
TEST_F(PlanNavigation, AViewingTimeBelowOneSecondRunsAsOne) {
    // "0,6" reads as 0 because the comma ends the number. Each of these times runs as one second,
    // so the countdown is never zero long and ten ticks cover the point.
    for (const char* time : {"0,6", "0", "", "-4"}) {
        SCOPED_TRACE(time);
        Program fresh;
        fresh.vesno_glos().Wremena[2].setList(1, QString::fromUtf8(time));
        Vesno& lesson = fresh.vesno();
        fresh.vesno_n().List_Vn[4].setList(10, QStringLiteral("1"));
        lesson.List_Ve[0].setListIndex(0);
        EXPECT_EQ(lesson.countdownLen(), 1);
        EXPECT_EQ(lesson.pointTime(1), 1);
        for (int i = 0; i < 10; ++i)
            lesson.Timer1.tick();
        EXPECT_EQ(lesson.pointDone(1), 1) << "covered after one second";
        EXPECT_EQ(lesson.pointDone(0), 2);
    }
}

TEST_F(PlanNavigation, APointShowsItsPictureOrTheDefaultOne) {
    // The picture numbers go by item: item 0 gives the start picture, and items 1 to 3 give the
    // pictures of the points. 4 shows Grafika_G[4] and sets the source to 1. 0 shows the default
    // Grafika_W[1] without changing the source. 99 has no picture, so it also falls back to the
    // default.
    open({.pictureNumbers = {"0", "4", "0", "99"}});
    const Vesno_Gra& gra = program.vesno_gra();
    choose(1);
    EXPECT_TRUE(window->Picture_Ve[0].showsSamePictureAs(gra.Grafika_G[4]));
    EXPECT_EQ(window->pictureNo(), 4);
    EXPECT_EQ(window->pictureSrc(), 1);
    choose(2);
    EXPECT_TRUE(window->Picture_Ve[0].showsSamePictureAs(gra.Grafika_W[1]));
    EXPECT_EQ(window->pictureNo(), 0);
    EXPECT_EQ(window->pictureSrc(), 1) << "a point without a picture keeps the source";
    // A number without a picture of that number shows the default picture.
    choose(3);
    EXPECT_TRUE(window->Picture_Ve[0].showsSamePictureAs(gra.Grafika_W[1]));
    EXPECT_EQ(window->pictureNo(), 0);
}

TEST_F(PlanNavigation, TheStartPictureComesFromItemZero) {
    // "2.9" gives picture 2, so the fraction of a picture number is dropped, not rounded.
    open({.pictureNumbers = {"2.9", "0"}});
    EXPECT_TRUE(window->Picture_Ve[0].showsSamePictureAs(program.vesno_gra().Grafika_G[2]));
    EXPECT_EQ(window->pictureNo(), 2);
    EXPECT_EQ(window->pictureSrc(), 1);
}

// The plan tables end at point 50: a longer plan offers its first fifty points.
TEST_F(PlanNavigation, APlanLongerThanItsTablesOffersFiftyPoints) {
    // Builds 55 points keyed 001 to 055; the three-digit, zero-padded key keeps them in order.
    QStringList plan{"Тема"};
    for (int i = 1; i <= 55; ++i)
        plan.append(QStringLiteral("%1 Точка %2").arg(i, 3, 10, QLatin1Char('0')).arg(i));
    open({.plan = plan});
    EXPECT_EQ(window->planCount(), 50);
    ASSERT_EQ(window->List_Ve[0].listCount(), 50);
    EXPECT_EQ(window->List_Ve[0].list(49), "Точка 50");
    EXPECT_EQ(window->pointDone(0), 50);
    choose(50);
    EXPECT_EQ(window->pointTime(0), 50);
    EXPECT_GE(window->pointTime(50), 1);
}

// The popup waits for the student; these tests close it as soon as it is open,
// after choosing an item in it or not.
class InformationPopup : public LessonWindowFixture {
  protected:
    // The popup blocks in its own event loop. The zero-delay timer therefore runs inside that
    // loop, hands the open menu to the caller's check and then closes the menu so the press
    // returns.
    void whenThePopupOpens(std::function<void(QMenu&)> then) {
        QTimer::singleShot(0, [then] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr) << "no popup is open";
            then(*menu);
            menu->close();
        });
    }
    // (20, 60) lies on the bare surface, away from every control.
    void rightClickOnTheSurface(Qt::MouseButton button = Qt::RightButton) {
        // Left of the plan list and below the two captions: nothing but the surface.
        QTest::mousePress(window->surface(), button, {}, QPoint(20, 60));
    }
};

// A right press on the surface opens the popup and also empties the clipboard.
TEST_F(InformationPopup, ARightPressOnTheSurfaceOpensItAndEmptiesTheClipboard) {
    open();
    QApplication::clipboard()->setText(QStringLiteral("преписано"));
    QString popupTitle;
    // The title carries the Alt letter of the menu bar item.
    whenThePopupOpens([&](QMenu& menu) { popupTitle = menu.title().remove(QLatin1Char('&')); });
    rightClickOnTheSurface();
    EXPECT_EQ(popupTitle, "Информация за урока");
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
}

TEST_F(InformationPopup, AnItemChosenInThePopupActsAsOnTheMenuBar) {
    open({.openConfiguration = true});
    // Triggering the first popup action must show Dopyln_M[1], just as the first menu bar item
    // does.
    whenThePopupOpens([](QMenu& menu) { menu.actions().at(0)->trigger(); });
    rightClickOnTheSurface();
    EXPECT_EQ(window->Text_Ve[1].text(), program.vesno_dis().Dopyln_M[1].text());
}

TEST_F(InformationPopup, OtherButtonsAndPressesOnControlsOpenNothing) {
    open();
    bool opened = false;
    // Notes and closes any popup that is open when it runs. It is queued only once, so it runs
    // inside the first popup loop if a press opens one, or at processEvents if none does.
    const auto watch = [&opened] {
        if (QApplication::activePopupWidget()) {
            opened = true;
            QApplication::activePopupWidget()->close();
        }
    };
    QApplication::clipboard()->setText(QStringLiteral("преписано"));
    QTimer::singleShot(0, watch);
    rightClickOnTheSurface(Qt::LeftButton);
    // Over the plan list: the press is the list's.
    QTest::mousePress(window->surface(), Qt::RightButton, {}, QPoint(200, 100));
    QCoreApplication::processEvents();
    EXPECT_FALSE(opened);
    EXPECT_EQ(QApplication::clipboard()->text(), "преписано");
}

} // namespace
