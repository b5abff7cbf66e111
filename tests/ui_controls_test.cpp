// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/control_array.h"
#include "ui/form.h"
#include "ui/list_box.h"
#include "ui/option_button.h"
#include "ui/slider.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each test starts with a slider placed on a form whose onScroll appends the slider's value at
// that moment to moves, so a test can compare the values against the runs of the handler.
class SliderTest : public testing::Test {
  protected:
    SliderTest() {
        slider.move(100, 100, 3000, 315);
        slider.onScroll = [this] { moves.push_back(slider.value()); };
    }
    Form form{"test", 6000, 4000, 0};
    Slider slider{form.surface()};
    std::vector<int> moves;
};

// The trace starts at 10: Right gives 11, Left twice gives 10 and 9, End gives 255, Right at 255
// stays 255, and Home gives 0.
TEST_F(SliderTest, KeyboardMovesRunTheScrollWithOneStepPerArrow) {
    slider.setValue(10);
    const struct {
        Qt::Key key;
        int value;
    } cases[] = {{Qt::Key_Right, 11}, {Qt::Key_Left, 10},   {Qt::Key_Left, 9},
                 {Qt::Key_End, 255},  {Qt::Key_Right, 255}, {Qt::Key_Home, 0}};
    std::vector<int> expected;
    for (const auto& c : cases) {
        QTest::keyClick(slider.widget(), c.key);
        EXPECT_EQ(slider.value(), c.value);
        // expected only grows when the value changes, so the Right pressed at 255 adds no entry
        // and onScroll must not run for it.
        if (expected.empty() || expected.back() != c.value)
            expected.push_back(c.value);
    }
    EXPECT_EQ(moves, expected) << "a key that moves nothing runs nothing";
}

TEST_F(SliderTest, AValueSetFromCodeRunsNothingAndStaysInRange) {
    // Values outside 0 to 255 are held at the nearest end, so 300 is kept as 255 and -4 as 0, and
    // none of these settings from code may run onScroll.
    const struct { int set, kept; } cases[] = {{0, 0}, {128, 128}, {255, 255}, {300, 255}, {-4, 0}};
    for (const auto& c : cases) {
        slider.setValue(c.set);
        EXPECT_EQ(slider.value(), c.kept) << c.set;
    }
    EXPECT_TRUE(moves.empty());
}

// Setting option 0 from code runs no handler. The mouse click on option 2 runs only option 2's
// handler and clears option 0. Setting option 1 from code clears option 2 and still adds nothing
// to clicks.
TEST(OptionButton, AClickChoosesOneAndRunsItsHandlerAValueFromCodeRunsNothing) {
    Form form{"test", 6000, 4000, 0};
    ControlArray<OptionButton> options;
    std::vector<int> clicks;
    for (int i = 0; i <= 2; ++i) {
        OptionButton& b = options.add(i, form.surface());
        b.move(100, 100 + 400 * i, 345, 285);
        b.onClick = [&clicks, i] { clicks.push_back(i); };
    }
    options[0].setValue(true);
    EXPECT_TRUE(clicks.empty());
    QTest::mouseClick(options[2].widget(), Qt::LeftButton);
    EXPECT_EQ(clicks, std::vector<int>{2});
    EXPECT_TRUE(options[2].value());
    EXPECT_FALSE(options[0].value());
    options[1].setValue(true);
    EXPECT_FALSE(options[2].value());
    EXPECT_EQ(clicks, std::vector<int>{2});
}

// The list box is held by kept and shared into the array at index 4, so destroying the first array
// leaves the box and its row alive for the second array. The second array's lbound is 4 because 4
// is its only index.
TEST(ControlArrayShare, ASharedControlOutlivesTheArrayThatHeldIt) {
    auto kept = std::make_shared<ListBox>(HiddenData());
    {
        ControlArray<ListBox> first;
        first.share(4, kept).addItem(QStringLiteral("ред"));
        EXPECT_EQ(&first[4], kept.get());
    }
    ControlArray<ListBox> second;
    EXPECT_EQ(second.share(4, kept).list(0), "ред");
    EXPECT_EQ(second.lbound(), 4);
}

} // namespace
