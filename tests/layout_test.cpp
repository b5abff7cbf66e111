// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson_window/vesno.h"
#include "tasks_window/vesno_n.h"
#include "tests/support/lesson_window_fixture.h"

#include <QCoreApplication>
#include <QRectF>
#include <vector>

namespace {

// Pairs a control with the name printed when one of its checks fails.
struct Placed {
    const char* name;
    const Control* control;
};

class Layout : public LessonWindowFixture {
  protected:
    // The captured controls in their slot order.
    std::vector<Placed> captured() {
        // Index s of the returned list is layout slot s, so the order must follow the window's
        // slots. The last four entries are the ribbons, matching firstRibbonSlot() == 17.
        Vesno_n& tasks = program.vesno_n();
        return {{"Text_Ve(0)", &window->Text_Ve[0]},
                {"Text_Ve(1)", &window->Text_Ve[1]},
                {"Text_Vn(0)", &tasks.Text_Vn[0]},
                {"Text_Vn(1)", &tasks.Text_Vn[1]},
                {"Text_Vn(2)", &tasks.Text_Vn[2]},
                {"Text_Vn(3)", &tasks.Text_Vn[3]},
                {"Text_Vn(4)", &tasks.Text_Vn[4]},
                {"Label_Ve(0)", &window->Label_Ve[0]},
                {"Label_Ve(1)", &window->Label_Ve[1]},
                {"Label_Ve(2)", &window->Label_Ve[2]},
                {"Label_Ve(3)", &window->Label_Ve[3]},
                {"Chasownik_Label(0)", &tasks.Chasownik_Label[0]},
                {"Picture_Ve(0)", &window->Picture_Ve[0]},
                {"Picture_Vn(0)", &tasks.Picture_Vn[0]},
                {"List_Ve(0)", &window->List_Ve[0]},
                {"List_Vn(0)", &tasks.List_Vn[0]},
                {"List_Vn(1)", &tasks.List_Vn[1]},
                {"Shape_Lenta(0)", &window->Shape_Lenta[0]},
                {"Shape_Lenta(1)", &window->Shape_Lenta[1]},
                {"Shape_Lenta(2)", &window->Shape_Lenta[2]},
                {"Shape_Lenta(3)", &window->Shape_Lenta[3]}};
    }
    // Controls left out of the slot list. The doubling test expects each of them to keep its
    // design rectangle through any resize.
    std::vector<Placed> notCaptured() {
        Vesno_n& tasks = program.vesno_n();
        return {{"Text_Ve(2)", &window->Text_Ve[2]}, {"List_Ve(1)", &window->List_Ve[1]},
                {"List_Ve(2)", &window->List_Ve[2]}, {"List_Ve(3)", &window->List_Ve[3]},
                {"Text_Vn(5)", &tasks.Text_Vn[5]},   {"List_Vn(2)", &tasks.List_Vn[2]},
                {"List_Vn(3)", &tasks.List_Vn[3]},   {"List_Vn(4)", &tasks.List_Vn[4]}};
    }
    // Builds the rectangle in the controls' own units, such as 11880 × 8190 for the design inner
    // area, not in widget pixels.
    static QRectF rectOf(const Control& c) { return {c.left(), c.top(), c.width(), c.height()}; }
    // Calls Form_Resize after setting the size instead of waiting for a resize event; most tests
    // here never show the window.
    void resizeTo(double width, double height) {
        window->setInnerSize(width, height);
        window->Form_Resize();
    }
    // Every captured control of the tasks window that the student can see lies wholly
    // inside the window's surface.
    void expectTasksControlsInside() {
        Vesno_n& tasks = program.vesno_n();
        // The assertion stops early with a clear message, because an empty surface would contain
        // nothing and fail every control below.
        const QRect inside = tasks.surface()->rect();
        ASSERT_FALSE(inside.isEmpty());
        for (const Placed& p : captured()) {
            const QWidget* widget = p.control->widget();
            // Lesson-window controls and hidden tasks controls are skipped; only what the student
            // can see in the tasks window must fit.
            if (widget->window() != &tasks || !widget->isVisibleTo(&tasks))
                continue;
            EXPECT_TRUE(inside.contains(widget->geometry()))
                << p.name << " at " << widget->geometry().x() << "," << widget->geometry().y()
                << " " << widget->geometry().width() << "x" << widget->geometry().height() << " in "
                << inside.width() << "x" << inside.height();
        }
    }
};

TEST_F(Layout, EachSlotHoldsItsControlsProportions) {
    open();
    const std::vector<Placed> controls = captured();
    // 21 slots in all: 17 controls followed by 4 ribbons.
    ASSERT_EQ(controls.size(), 21u);
    for (int s = 0; s < 21; ++s) {
        const Control& c = *controls[s].control;
        const Vesno::LayoutRatio& r = window->layoutRatio(s);
        SCOPED_TRACE(controls[s].name);
        // Each ratio is the design inner size divided by the control's design value. For slot 1,
        // Text_Ve[1] sits at left 1845, so the ratio is 11880 / 1845 ≈ 6.439, the value the next
        // test reads.
        EXPECT_FLOAT_EQ(r.left, 11880.0f / static_cast<float>(c.left()));
        EXPECT_FLOAT_EQ(r.top, 8190.0f / static_cast<float>(c.top()));
        EXPECT_FLOAT_EQ(r.width, 11880.0f / static_cast<float>(c.width()));
        EXPECT_FLOAT_EQ(r.height, 8190.0f / static_cast<float>(c.height()));
    }
    EXPECT_EQ(window->firstRibbonSlot(), 17);
    // Slot 21 has no control, so its ratio stays 0.
    EXPECT_EQ(window->layoutRatio(21).left, 0) << "slots past 20 stay unused";
}

// 15840 × 10920 is the design 11880 × 8190 enlarged by a third. The new left is 15840 / 6.439 =
// 1845 · 4 / 3 = 2460. In the same way, the design top 2505, width 9360 and height 4305 become
// 3340, 12480 and 5740.
TEST_F(Layout, TheContentBoxAtAThirdMore) {
    open();
    const Vesno::LayoutRatio& r = window->layoutRatio(1);
    EXPECT_NEAR(r.left, 6.439, 0.001);
    EXPECT_NEAR(r.top, 3.269, 0.001);
    EXPECT_NEAR(r.width, 1.269, 0.001);
    EXPECT_NEAR(r.height, 1.902, 0.001);
    resizeTo(15840, 10920);
    const TextBox& box = window->Text_Ve[1];
    EXPECT_NEAR(box.left(), 2460, 0.01);
    EXPECT_NEAR(box.top(), 3340, 0.01);
    EXPECT_NEAR(box.width(), 12480, 0.01);
    EXPECT_NEAR(box.height(), 5740, 0.01);
}

// Doubling the inner size doubles every slotted rectangle, but font sizes stay the same and
// controls outside the slots do not move.
TEST_F(Layout, TwiceTheSizeDoublesEverythingInBothWindows) {
    open();
    std::vector<QRectF> design;
    std::vector<double> fontSizes;
    for (const Placed& p : captured()) {
        design.push_back(rectOf(*p.control));
        fontSizes.push_back(p.control->fontSize());
    }
    std::vector<QRectF> hiddenDesign;
    for (const Placed& p : notCaptured())
        hiddenDesign.push_back(rectOf(*p.control));

    resizeTo(2 * 11880, 2 * 8190);
    const std::vector<Placed> controls = captured();
    for (size_t i = 0; i < controls.size(); ++i) {
        SCOPED_TRACE(controls[i].name);
        const QRectF now = rectOf(*controls[i].control);
        EXPECT_NEAR(now.left(), 2 * design[i].left(), 0.01);
        EXPECT_NEAR(now.top(), 2 * design[i].top(), 0.01);
        EXPECT_NEAR(now.width(), 2 * design[i].width(), 0.01);
        EXPECT_NEAR(now.height(), 2 * design[i].height(), 0.01);
        EXPECT_EQ(controls[i].control->fontSize(), fontSizes[i]);
    }
    const std::vector<Placed> hidden = notCaptured();
    for (size_t i = 0; i < hidden.size(); ++i)
        EXPECT_EQ(rectOf(*hidden[i].control), hiddenDesign[i]) << hidden[i].name;
}

// Restoring can match the earlier layout only if positions come from the stored ratios, not from
// the controls' current rectangles, which the zero-size pass sets to nothing.
TEST_F(Layout, MinimisingAndRestoringGivesTheSameLayout) {
    open();
    resizeTo(13500, 9000);
    std::vector<QRectF> before;
    for (const Placed& p : captured())
        before.push_back(rectOf(*p.control));
    // No inner area: every captured control at zero place and size.
    resizeTo(0, 0);
    ASSERT_EQ(window->innerWidth(), 0);
    for (const Placed& p : captured())
        EXPECT_EQ(rectOf(*p.control), QRectF()) << p.name;
    resizeTo(13500, 9000);
    const std::vector<Placed> controls = captured();
    for (size_t i = 0; i < controls.size(); ++i)
        EXPECT_EQ(rectOf(*controls[i].control), before[i]) << controls[i].name;
}

TEST_F(Layout, TheRibbonsGoBackToTheirScaledDesignOnEveryResize) {
    // Three plan points of 2 seconds each, with switches 10, 13 and 19 on. Choosing point 1 and
    // running 3 seconds moves the ribbons away from their design rectangles; the two assertions
    // confirm they moved.
    open({.viewingTimes = {"2", "2", "2"}, .switchesOn = {10, 13, 19}});
    choose(1);
    seconds(3);
    ASSERT_NE(window->Shape_Lenta[0].height(), 5000);
    ASSERT_NE(window->Shape_Lenta[3].width(), 15);
    resizeTo(11880, 8190);
    // The ribbons' design rectangles at the design size 11880 × 8190, in slot order 17–20.
    const QRectF designs[] = {{11500, 495, 195, 5000},
                              {11500, 5500, 195, 15},
                              {360, 7200, 11000, 195},
                              {360, 7200, 15, 195}};
    for (int i = 0; i <= 3; ++i) {
        const QRectF now = rectOf(window->Shape_Lenta[i]);
        EXPECT_NEAR(now.left(), designs[i].left(), 0.01) << i;
        EXPECT_NEAR(now.top(), designs[i].top(), 0.01) << i;
        EXPECT_NEAR(now.width(), designs[i].width(), 0.01) << i;
        EXPECT_NEAR(now.height(), designs[i].height(), 0.01) << i;
    }
    // The plan ribbon is set again from its state at the next covered point.
    choose(2);
    seconds(2);
    // After 2 seconds at point 2, ribbon 3 is its design width 15 plus 3666 for each second.
    EXPECT_NEAR(window->Shape_Lenta[3].width(), 15 + 2 * 3666, 0.01);
}

// At twice the design size, the countdown takes twice ribbon 0's design height of 5000, so
// Rest_height is 10000. It splits that over 10 seconds, so Time_step is 1000. One second later the
// ribbon is 9000 high.
TEST_F(Layout, ACountdownStartedAtAnotherSizeUsesThatSize) {
    open({.viewingTimes = {"10"}, .switchesOn = {10, 13}});
    resizeTo(2 * 11880, 2 * 8190);
    choose(1);
    EXPECT_EQ(window->ribbonState().Rest_height, 10000);
    EXPECT_EQ(window->ribbonState().Time_step, 1000);
    seconds(1);
    EXPECT_NEAR(window->Shape_Lenta[0].height(), 9000, 0.01);
}

// Here no Form_Resize is called: setInnerSize on a shown window must trigger the layout itself.
// The hidden tasks window is laid out to the same size, so List_Vn[1] moves from top 2650 to 5300.
TEST_F(Layout, AShownWindowLaysItselfOutWhenResized) {
    open();
    window->show();
    window->setInnerSize(2 * 11880, 2 * 8190);
    EXPECT_NEAR(window->Text_Ve[1].left(), 2 * 1845, 0.01);
    EXPECT_NEAR(program.vesno_n().List_Vn[1].top(), 2 * 2650, 0.01)
        << "the hidden tasks window follows the lesson window";
    EXPECT_FALSE(program.vesno_n().isVisible());
}

// mnu_Wyprosi_Click hands the lesson window's frame to the tasks window, and mnu_IzhodN_Click
// hands the tasks window's frame back. Controls are checked against the design numbers, for
// example Text_Vn[1] at left 3820 becomes 7640 at double size.
TEST_F(Layout, TheTasksWindowTakesTheLessonWindowsFrameAndGivesItBack) {
    open();
    // The student has made the lesson window larger and moved it.
    window->setGeometry(40, 30, 1100, 800);
    window->show();
    window->mnu_Wyprosi_Click();
    Vesno_n& tasks = program.vesno_n();
    ASSERT_TRUE(tasks.isVisible());
    EXPECT_EQ(tasks.geometry(), QRect(40, 30, 1100, 800));
    EXPECT_DOUBLE_EQ(tasks.innerWidth(), window->innerWidth());
    EXPECT_DOUBLE_EQ(tasks.innerHeight(), window->innerHeight());
    expectTasksControlsInside();

    // The student enlarges the tasks window: its controls keep their proportions to it.
    tasks.setInnerSize(2 * 11880, 2 * 8190);
    EXPECT_NEAR(tasks.Text_Vn[1].left(), 2 * 3820, 0.01);
    EXPECT_NEAR(tasks.Text_Vn[0].top(), 2 * 6150, 0.01);
    EXPECT_NEAR(tasks.Text_Vn[0].width(), 2 * 11050, 0.01);
    EXPECT_NEAR(tasks.List_Vn[1].height(), 2 * 915, 0.01);
    expectTasksControlsInside();
    // ... and makes it smaller than the design.
    tasks.setInnerSize(11880 / 2, 8190 / 2);
    // At half size, Chasownik_Label[0] moves from its design top 3750 to 1875.
    EXPECT_NEAR(tasks.Chasownik_Label[0].top(), 3750 / 2, 0.01);
    expectTasksControlsInside();
    EXPECT_NEAR(window->Text_Ve[1].left(), 1845.0 * window->innerWidth() / 11880, 0.01)
        << "the hidden lesson window keeps its own layout";

    // Back in the lesson, which takes the tasks window's frame.
    tasks.mnu_IzhodN_Click();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->geometry(), tasks.geometry());
    // The lesson window now has the tasks window's half-size frame, so Text_Ve[1] lies at 1845 / 2
    // = 922.5.
    EXPECT_NEAR(window->Text_Ve[1].left(), 1845.0 / 2, 0.01);
    EXPECT_NEAR(tasks.Text_Vn[1].left(), 3820.0 / 2, 0.01) << "both follow the lesson window";
}

TEST_F(Layout, AMaximisedLessonWindowHandsOverAMaximisedTasksWindow) {
    open();
    window->showMaximized();
    // processEvents lets the window system apply the maximise before isMaximized and the hand-over
    // are checked; the same holds after each later state change.
    QCoreApplication::processEvents();
    ASSERT_TRUE(window->isMaximized());
    window->mnu_Wyprosi_Click();
    QCoreApplication::processEvents();
    Vesno_n& tasks = program.vesno_n();
    EXPECT_TRUE(tasks.isMaximized());
    EXPECT_EQ(tasks.geometry(), window->geometry());
    expectTasksControlsInside();

    // A tasks window brought back to its normal size hands that back.
    tasks.showNormal();
    tasks.setGeometry(60, 50, 900, 700);
    QCoreApplication::processEvents();
    tasks.mnu_IzhodN_Click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->isMaximized());
    EXPECT_EQ(window->geometry(), QRect(60, 50, 900, 700));
}

} // namespace
