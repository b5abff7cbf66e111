// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson_window/vesno_gra.h"
#include "tasks_window/vesno_n.h"
#include "tests/support/viewers_fixture.h"
#include "ui/twips.h"

#include <QPixmap>
#include <QTest>

namespace {

class TasksPicturesTest : public TasksWindowViewersTest {
  protected:
    // Every case starts from a lesson opened with all switches on, Yes answered to every question.
    TasksPicturesTest() { start(); }

    Vesno_n& tasks() { return program.vesno_n(); }
    Vesno_Gra& gra() { return program.vesno_gra(); }
    // What choosing a term or a task leaves in the picture box.
    void show(int set, int row, quint8 term = 0) {
        setPictureState(set, term);
        // The row of Spi_GR[set] gives a picture number. A number below 1 shows the placeholder
        // Grafika_W[1], and any other n shows Grafika_G[n].
        const int n = static_cast<int>(gra().Spi_GR[set].list(row).toInt());
        tasks().Picture_Vn[0].setPicture(n < 1 ? gra().Grafika_W[1].picture()
                                               : gra().Grafika_G[n].picture());
    }
    void selectTask(int t) { tasks().List_Vn[1].setListIndex(t - 1); }
    bool viewOpened() { return gra().isVisible(); }
    // A twip length rounded through whole pixels and back, as a window size reaches the screen.
    static double onScreen(double t) { return twips::fromPixels(twips::toPixels(t)); }
};

TEST_F(TasksPicturesTest, ALargePictureOpensAtFullSizeWithItsMargins) {
    const struct {
        int set;
        int task;
        quint8 term;
        int picture;
    } cases[] = {
        {0, 0, 1, 9},   // term 1
        {0, 0, 17, 12}, // term 17
        {1, 15, 0, 1},  // condition of task 15
        {2, 12, 0, 4},  // solution of task 12
    };
    for (const auto& c : cases) {
        // Hiding the view first makes each row check a fresh opening.
        gra().hide();
        if (c.task > 0)
            selectTask(c.task);
        show(c.set, c.set == 0 ? c.term : c.task, c.term);
        QTest::mouseClick(tasks().Picture_Vn[0].widget(), Qt::LeftButton);
        const PictureBox& picture = gra().Grafika_G[c.picture];
        EXPECT_EQ(tasks().zoomPicture(), c.picture);
        EXPECT_TRUE(viewOpened()) << c.picture;
        EXPECT_TRUE(gra().Grafika_G[0].showsSamePictureAs(picture)) << c.picture;
        EXPECT_EQ(gra().Grafika_G[0].width(), picture.width());
        EXPECT_EQ(gra().Grafika_G[0].height(), picture.height());
        // Sizes reach the screen in whole pixels of 15 twips.
        EXPECT_EQ(gra().outerWidth(), onScreen(picture.width() + 100)) << c.picture;
        EXPECT_EQ(gra().outerHeight(), onScreen(picture.height() + 150)) << c.picture;
    }
}

TEST_F(TasksPicturesTest, ASolutionWithoutItsOwnPictureShowsTheConditions) {
    // Task 15's solution row is "0", so a click in the solution set opens the condition picture,
    // number 1.
    gra().Spi_GR[2].setList(15, QStringLiteral("0"));
    selectTask(15);
    show(1, 15);
    setPictureState(2, 0);
    tasks().Picture_Vn_Click();
    EXPECT_EQ(tasks().zoomPicture(), 1);
    EXPECT_TRUE(gra().Grafika_G[0].showsSamePictureAs(gra().Grafika_G[1]));
}

TEST_F(TasksPicturesTest, ThePlaceholderOpensNothing) {
    // Task 1 has no condition picture.
    selectTask(1);
    show(1, 1);
    ASSERT_TRUE(tasks().Picture_Vn[0].showsSamePictureAs(gra().Grafika_W[1]));
    // When the box shows the placeholder, a click opens no view and leaves Grafika_G[0] without a
    // picture.
    tasks().Picture_Vn_Click();
    EXPECT_FALSE(viewOpened());
    EXPECT_FALSE(gra().Grafika_G[0].picture());
}

TEST_F(TasksPicturesTest, APictureThatFitsTheBoxOpensNothing) {
    const PictureBox& box = tasks().Picture_Vn[0];
    const int boxWidth = twips::toPixels(box.width());
    const int boxHeight = twips::toPixels(box.height());
    // Only a picture smaller than the box in both directions stays closed; equal width or height
    // is enough to open it. Each row puts a blue pixmap of that size into Grafika_G[13] and points
    // term 5's row at it.
    const struct {
        int width, height;
        bool opens;
    } cases[] = {
        {boxWidth - 1, boxHeight - 1, false},
        {boxWidth, boxHeight - 1, true}, // as wide as the box is not narrower
        {boxWidth - 1, boxHeight, true},
        {boxWidth + 50, 20, true},
    };
    for (const auto& c : cases) {
        gra().hide();
        gra().Grafika_G[0].setPicture({});
        QPixmap pixels(c.width, c.height);
        pixels.fill(Qt::blue);
        gra().Grafika_G[13].setPicture(std::make_shared<const PictureData>(pixels));
        gra().Spi_GR[0].setList(5, QStringLiteral("13"));
        show(0, 5, 5);
        tasks().Picture_Vn_Click();
        EXPECT_EQ(viewOpened(), c.opens) << c.width << "x" << c.height;
        EXPECT_EQ(static_cast<bool>(gra().Grafika_G[0].picture()), c.opens);
    }
}

TEST_F(TasksPicturesTest, ANumberThatNamesNoPictureOpensNothing) {
    // An out-of-range number, a negative one and 0 all open nothing, even though the box still
    // shows a real picture.
    for (const char* row : {"99", "-3", "0"}) {
        gra().Spi_GR[0].setList(2, QString::fromUtf8(row));
        // The box still shows an earlier picture.
        tasks().Picture_Vn[0].setPicture(gra().Grafika_G[9].picture());
        setPictureState(0, 2);
        tasks().Picture_Vn_Click();
        EXPECT_FALSE(viewOpened()) << row;
    }
}

TEST_F(TasksPicturesTest, AnyOtherPictureSetKeepsTheLastZoom) {
    selectTask(12);
    show(2, 12);
    tasks().Picture_Vn_Click();
    ASSERT_EQ(tasks().zoomPicture(), 4);
    gra().hide();
    // Set 7 is none of 0 to 2, so a click reopens the last zoomed picture, 4, unchanged.
    setPictureState(7, 0);
    tasks().Picture_Vn_Click();
    EXPECT_EQ(tasks().zoomPicture(), 4);
    EXPECT_TRUE(viewOpened());
}

} // namespace
