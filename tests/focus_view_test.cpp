// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance/vesno_zad.h"
#include "lesson_window/vesno.h"
#include "tasks_window/vesno_n.h"
#include "tests/support/viewers_fixture.h"
#include "ui/colors.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

namespace {

// Tests the enlarged text view opened from both the lesson window and the tasks window.
class FocusViewTest : public TasksWindowViewersTest {
  protected:
    FocusViewTest() { start(); }

    Vesno& lesson() { return program.vesno(); }
    Vesno_n& tasks() { return program.vesno_n(); }
    QString choice(int row) { return lesson().List_Ve[1].list(row); }
    // Closing only schedules deletion, so deferred deletes are run before checking that the view
    // is gone.
    void closeFocusView() {
        program.vesno_zad().close();
        runDeferredDeletes();
    }
};

// The lesson's text is copied into Text_Ve[2] and into the view, which is locked. Size index 0
// means font size 10, and rows 4 and 5 of List_Ve[1] record that size and index.
TEST_F(FocusViewTest, LessonWindowShowsItsContentReadOnlyAtTheFirstSize) {
    lesson().Text_Ve[1].setText(QStringLiteral("Линейно търсене\r\nред две"));
    lesson().mnu_Fokus.click();
    Vesno_Zad& focus = program.vesno_zad();
    EXPECT_TRUE(focus.isVisible());
    EXPECT_EQ(focus.Obsho_Pole.text(), "Линейно търсене\r\nред две");
    EXPECT_EQ(lesson().Text_Ve[2].text(), "Линейно търсене\r\nред две");
    EXPECT_TRUE(focus.Obsho_Pole.locked());
    EXPECT_EQ(focus.List_font.listIndex(), 0);
    EXPECT_EQ(focus.Obsho_Pole.fontSize(), 10);
    EXPECT_EQ(choice(4), "10");
    EXPECT_EQ(choice(5), "0");
}

// With the view unloaded it is built anew, so only design colours show. Its list keeps its own
// background.
TEST_F(FocusViewTest, DesignColoursOfTheAppearanceListBeforeTheEditorWasUsed) {
    program.unloadVesno_Zad();
    lesson().mnu_Fokus.click();
    Vesno_Zad& focus = program.vesno_zad();
    EXPECT_EQ(focus.backColor(), colors::rgb(128, 0, 0));
    EXPECT_EQ(focus.Obsho_Pole.backColor(), colors::rgb(0, 128, 0));
    EXPECT_EQ(focus.Obsho_Pole.foreColor(), colors::rgb(8, 0, 0));
    // The size list keeps its own design look.
    EXPECT_EQ(focus.List_font.backColor(), colors::rgb(0, 192, 0));
}

// The size is stored in the lesson's List_Ve[1], not in the view, so it survives unloading. Index
// 15 gives size 40 whichever window opens the view next.
TEST_F(FocusViewTest, TheSizeChosenLastSurvivesClosingForBothWindows) {
    lesson().mnu_Fokus.click();
    program.vesno_zad().List_font.setListIndex(15);
    EXPECT_EQ(program.vesno_zad().Obsho_Pole.fontSize(), 40);
    EXPECT_EQ(choice(4), "40");
    EXPECT_EQ(choice(5), "15");
    closeFocusView();
    EXPECT_FALSE(program.hasVesno_Zad());

    tasks().mnu_Pylen_Ekran.click();
    EXPECT_EQ(program.vesno_zad().List_font.listIndex(), 15);
    EXPECT_EQ(program.vesno_zad().Obsho_Pole.fontSize(), 40);
    closeFocusView();
    lesson().mnu_Fokus.click();
    EXPECT_EQ(program.vesno_zad().Obsho_Pole.fontSize(), 40);
}

TEST_F(FocusViewTest, TasksWindowShowsTheBoxThatLastHadTheFocus) {
    const char* texts[] = {"отговор", "определение", "условие", "решение", "указание"};
    for (int k = 0; k <= 4; ++k)
        tasks().Text_Vn[k].setText(QString::fromUtf8(texts[k]));
    for (int k = 0; k <= 4; ++k) {
        // The box that last had the focus decides what is shown and copied into Text_Vn[5]. Only
        // box 0, the answer, stays editable.
        setFocusedBox(static_cast<quint8>(k));
        tasks().mnu_Pylen_Ekran.click();
        Vesno_Zad& focus = program.vesno_zad();
        EXPECT_EQ(focus.Obsho_Pole.text(), QString::fromUtf8(texts[k])) << k;
        EXPECT_EQ(tasks().Text_Vn[5].text(), QString::fromUtf8(texts[k])) << k;
        EXPECT_EQ(focus.Obsho_Pole.locked(), k != 0) << "only the answer is editable: " << k;
        EXPECT_TRUE(focus.isVisible());
    }
}

// With no box focused yet, box 2 is shown and locked.
TEST_F(FocusViewTest, BeforeAnyFocusTheConditionBoxIsShown) {
    tasks().Text_Vn[2].setText(QStringLiteral("Условие на задача 1"));
    tasks().mnu_Pylen_Ekran.click();
    EXPECT_EQ(program.vesno_zad().Obsho_Pole.text(), "Условие на задача 1");
    EXPECT_TRUE(program.vesno_zad().Obsho_Pole.locked());
}

// The view works on a copy: typed text never reaches Text_Vn[0], and reopening starts from
// Text_Vn[0] again.
TEST_F(FocusViewTest, TextTypedIntoTheAnswerViewDoesNotGoBack) {
    tasks().Text_Vn[0].setText(QStringLiteral("моят отговор"));
    setFocusedBox(0);
    tasks().mnu_Pylen_Ekran.click();
    QPlainTextEdit* field = qobject_cast<QPlainTextEdit*>(program.vesno_zad().Obsho_Pole.widget());
    ASSERT_NE(field, nullptr);
    field->moveCursor(QTextCursor::End);
    QTest::keyClicks(field, QStringLiteral(" 42"));
    EXPECT_EQ(program.vesno_zad().Obsho_Pole.text(), "моят отговор 42");
    EXPECT_EQ(tasks().Text_Vn[0].text(), "моят отговор");
    closeFocusView();
    tasks().mnu_Pylen_Ekran.click();
    EXPECT_EQ(program.vesno_zad().Obsho_Pole.text(), "моят отговор");
}

TEST_F(FocusViewTest, BothCommandsAreClosedBySwitchTwentyFour) {
    // Every switch is on except 24, so any effect on the commands comes from that switch alone.
    ConfigurationBuilder().allSwitches(true).setSwitch(24, false).writeTo(folder());
    Program fresh;
    fresh.vesno().Text_Ve[1].setText(QStringLiteral("нещо"));
    fresh.vesno().mnu_Fokus.click();
    fresh.vesno_n().mnu_Pylen_Ekran.click();
    EXPECT_FALSE(fresh.vesno_zad().isVisible());
    EXPECT_TRUE(fresh.vesno_zad().Obsho_Pole.text().isEmpty());
}

// The field is 95% of the window's width and 1320 twips less than its height. It starts at 120,
// 600. For 1500 the height is 180. The cases run in order: at 1320 and 900 the height stays at 180
// from the case before.
TEST_F(FocusViewTest, TheTextFieldFollowsTheWindowButNotBelowFourListHeights) {
    Vesno_Zad& focus = program.vesno_zad();
    // Four list heights are 4 × 330 = 1320 twips.
    const struct {
        double width, height;
        double fieldWidth, fieldHeight;
    } cases[] = {
        {9000, 6000, 8550, 4680}, {3000, 1500, 2850, 180},
        {6000, 1320, 5700, 180}, // not taller than four list heights: the last height stays
        {4500, 900, 4275, 180},   {12000, 7995, 11400, 6675},
    };
    for (const auto& c : cases) {
        focus.setOuterSize(c.width, c.height);
        focus.Form_Resize();
        EXPECT_EQ(focus.Obsho_Pole.width(), c.fieldWidth) << c.width << "x" << c.height;
        EXPECT_EQ(focus.Obsho_Pole.height(), c.fieldHeight) << c.width << "x" << c.height;
        EXPECT_EQ(focus.Obsho_Pole.left(), 120);
        EXPECT_EQ(focus.Obsho_Pole.top(), 600);
    }
}

// close takes the view from the program at once, but the object lives until deferred deletes run,
// so its handler can still return safely.
TEST_F(FocusViewTest, ClosingUnloadsTheViewAfterItsHandlerHasReturned) {
    lesson().mnu_Fokus.click();
    QPointer<Vesno_Zad> view(&program.vesno_zad());
    view->close();
    EXPECT_FALSE(program.hasVesno_Zad());
    EXPECT_FALSE(view.isNull());
    runDeferredDeletes();
    EXPECT_TRUE(view.isNull());
}

} // namespace
