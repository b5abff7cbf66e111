// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson_window/vesno.h"
#include "lesson_window/vesno_dis.h"
#include "lesson_window/vesno_gra.h"
#include "tests/support/lesson_window_fixture.h"

#include <QPixmap>
#include <QtTest/QTest>

namespace {

// Fixture for the information and author items. pictureOf makes a one-colour picture of the given
// pixel size.
class Information : public LessonWindowFixture {
  protected:
    Vesno_Gra& gra() { return program.vesno_gra(); }
    static Picture pictureOf(int widthPx, int heightPx) {
        QPixmap pixels(widthPx, heightPx);
        pixels.fill(Qt::darkCyan);
        return std::make_shared<const PictureData>(pixels);
    }
};

TEST_F(Information, EveryItemShowsItsTextAndTheDeliveredLessonKeepsThePicture) {
    open({.openConfiguration = true});
    const Vesno_Dis& dis = program.vesno_dis();
    // The first author item sets the sponsor's picture, Grafika_W[2], which the information items
    // then keep.
    window->awtori[1].click();
    for (int n = 1; n <= 9; ++n) {
        ASSERT_TRUE(window->Sydyrv_pla[n].enabled()) << n;
        window->Sydyrv_pla[n].click();
        EXPECT_EQ(window->Text_Ve[1].text(), dis.Dopyln_M[n].text()) << n;
        EXPECT_FALSE(window->Text_Ve[1].text().isEmpty()) << n;
        // Both pictures of the information texts are empty boxes, so they compare equal
        // and the sponsor's picture stays.
        EXPECT_TRUE(window->Picture_Ve[0].showsSamePictureAs(gra().Grafika_W[2])) << n;
        EXPECT_EQ(window->pictureNo(), 2) << n;
    }
}

// Item 4 gets a picture of its own, so picture 3 is shown; pictureSrc stays 2.
TEST_F(Information, AnInformationPictureOfItsOwnIsShown) {
    open({.openConfiguration = true});
    gra().Grafika_W[3].setPicture(pictureOf(40, 30));
    window->Sydyrv_pla[4].click();
    EXPECT_TRUE(window->Picture_Ve[0].showsSamePictureAs(gra().Grafika_W[3]));
    EXPECT_EQ(window->pictureNo(), 3);
    EXPECT_EQ(window->pictureSrc(), 2);
}

TEST_F(Information, TheAuthorsItemsShowTheirTexts) {
    open({.openConfiguration = true});
    const Vesno_Dis& dis = program.vesno_dis();
    for (int n = 1; n <= 3; ++n) {
        window->awtori[n].click();
        EXPECT_EQ(window->Text_Ve[1].text(), dis.Awtori_Tekst[n].text()) << n;
        EXPECT_FALSE(window->Text_Ve[1].text().isEmpty()) << n;
    }
}

TEST_F(Information, TheAuthorKeepsTheSponsorsPictureForTheFullSizeView) {
    open({.openConfiguration = true});
    window->awtori[1].click();
    EXPECT_TRUE(window->Picture_Ve[0].showsSamePictureAs(gra().Grafika_W[2]));
    EXPECT_EQ(window->pictureSrc(), 2);
    // A second author item changes the text but keeps picture source 2.
    window->awtori[2].click();
    EXPECT_EQ(window->Text_Ve[1].text(), program.vesno_dis().Awtori_Tekst[2].text());
    EXPECT_TRUE(window->Picture_Ve[0].showsSamePictureAs(gra().Grafika_W[2]));

    // The right button, as the picture's tool-tip says; the left one does the same.
    QTest::mousePress(window->Picture_Ve[0].widget(), Qt::RightButton);
    Vesno_Gra& view = gra();
    ASSERT_TRUE(view.isVisible());
    EXPECT_TRUE(view.Grafika_G[0].showsSamePictureAs(view.Grafika_W[2]));
    // 181 × 194 pixels: 2715 × 2910 twips, with 50 twips of margin each way.
    EXPECT_EQ(view.Grafika_G[0].width(), 2715);
    EXPECT_EQ(view.Grafika_G[0].height(), 2910);
    // To the nearest pixel of 15 twips.
    EXPECT_NEAR(view.outerWidth(), 2815, 7.5);
    EXPECT_NEAR(view.outerHeight(), 3010, 7.5);
}

// Picture_Ve(0) is 1545 × 2160 twips, 103 × 144 pixels.
TEST_F(Information, OnlyAPictureSmallerBothWaysStaysInItsBox) {
    // A picture opens in the view unless it is smaller than the box both ways. Its width there is
    // pixels × 15, so 103 pixels give 1545 twips.
    const struct {
        int width, height;
        bool opens;
    } cases[] = {
        {103, 100, true},  // as wide as the box, lower
        {50, 144, true},   // as high, narrower
        {102, 143, false}, // smaller both ways
        {300, 20, true},   {20, 300, true},
    };
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " × " << c.height);
        // The view is created afresh for each case, with the lesson's own contents.
        gra().Spi_GR[3].setItems({"0", "5"});
        gra().Grafika_G[5].setPicture(pictureOf(c.width, c.height));
        choose(1);
        ASSERT_EQ(window->pictureNo(), 5);
        window->Picture_Ve_Click(0);
        EXPECT_EQ(program.hasVesno_Gra() && gra().isVisible(), c.opens);
        if (c.opens) {
            EXPECT_EQ(gra().Grafika_G[0].width(), c.width * 15);
        }
        gra().close();
        // Closing unloads the view, so the next case builds it afresh.
        ASSERT_FALSE(program.hasVesno_Gra()) << "the view unloads when it is closed";
    }
}

TEST_F(Information, WithoutAnEnlargeablePictureAClickDoesNothing) {
    // Picture numbers of 0 give no picture, so a click must not open the view.
    open({.pictureNumbers = {"0", "0"}});
    choose(1);
    ASSERT_EQ(window->pictureNo(), 0);
    window->Picture_Ve_Click(0);
    EXPECT_FALSE(gra().isVisible());
}

TEST_F(Information, TheViewIsCreatedAfreshAfterItWasClosed) {
    open({.openConfiguration = true});
    window->awtori[1].click();
    window->Picture_Ve_Click(0);
    // A tool-tip set on the first view must be gone once the view is closed and opened again,
    // because the reopened view is a new object.
    gra().Grafika_G[0].setToolTip(QStringLiteral("помня"));
    gra().close();
    ASSERT_FALSE(program.hasVesno_Gra());
    window->Picture_Ve_Click(0);
    ASSERT_TRUE(program.hasVesno_Gra());
    EXPECT_TRUE(gra().isVisible());
    EXPECT_TRUE(gra().Grafika_G[0].toolTip().isEmpty());
    EXPECT_TRUE(gra().Grafika_G[0].showsSamePictureAs(gra().Grafika_W[2]));
}

} // namespace
