// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/numbers.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <limits>

namespace {

// read takes the number at the start of the text. It skips leading blanks and allows a sign and a
// point. It stops at the first character that cannot continue the number: a comma ("27,65" gives
// 27), a second point ("1.2.3" gives 1.2), an inner blank ("0 564" gives 0) or a carriage return.
// Text with no digits reads as 0. Whole numbers of up to twenty digits come back as the nearest
// double.
TEST(NumberReader, ReadsFromTheStartAndStopsWhereTheNumberEnds) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {" .96", 0.96},
        {"96", 96},
        {"27,65", 27},
        {"27.65", 27.65},
        {"12,9", 12},
        {"  150", 150},
        {"-7", -7},
        {"1.2.3", 1.2},
        {"", 0},
        {"abc", 0},
        {" ", 0},
        {"2009/10/28", 2009},
        {"0 564", 0},
        {"3 x", 3},
        {"-", 0},
        // Whole numbers of every length, the sixteenth digit included
        {"+30000", 30000},
        {"000123", 123},
        {"123456789012345", 123456789012345.0},
        {"1234567890123456", 1234567890123456.0},
        {"12345678901234567890", 12345678901234567890.0},
        {"7.", 7},
        {"-0.5", -0.5},
        {"10200\r", 10200},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(numbers::read(QString::fromUtf8(c.text)), c.value) << c.text;
}

// readWhole rounds half to even and clamps to the int range, so eleven nines become INT_MAX.
// roundHalfEven sends each exact half to the even neighbour (12.5 to 12, 13.5 to 14, 284.5 to 284,
// -2.5 to -2). Any other fraction goes to the nearest integer, so 12.9 gives 13.
TEST(NumberReader, RoundsHalfToTheEvenNeighbour) {
    EXPECT_EQ(numbers::readWhole(u"12.5"), 12);
    EXPECT_EQ(numbers::readWhole(u"13.5"), 14);
    EXPECT_EQ(numbers::readWhole(u"99999999999"), std::numeric_limits<int>::max());
    EXPECT_EQ(numbers::readWhole(u"-99999999999"), std::numeric_limits<int>::min());
    const struct {
        double value;
        double rounded;
    } cases[] = {{12, 12}, {12.5, 12}, {13.5, 14}, {12.9, 13}, {284.5, 284}, {-2.5, -2}, {0.4, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(numbers::roundHalfEven(c.value), c.rounded) << c.value;
}

// The sign takes a column of its own, a blank for positive values and zero. A zero before the
// point is left out (0.96 gives " .96", -0.5 gives "-.5"), but zero alone stays " 0".
TEST(NumberWriters, SignBlankFormLeavesOutTheLeadingZero) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{0.96, " .96"}, {1.5, " 1.5"},           {2, " 2"},   {0, " 0"}, {-0.5, "-.5"},
                 {3, " 3"},      {20091028, " 20091028"}, {-12, "-12"}};
    for (const auto& c : cases)
        EXPECT_EQ(numbers::withSignBlank(c.value), QString::fromUtf8(c.text)) << c.value;
}

TEST(NumberWriters, PlainTextHasNoBlank) {
    EXPECT_EQ(numbers::plain(96), "96");
    EXPECT_EQ(numbers::plain(-7), "-7");
}

// regional follows the default QLocale: a comma for Bulgarian and a point for US English, with no
// grouping in 12000. The default is saved first and restored at the end, so later tests still see
// the locale they started with.
TEST(NumberWriters, RegionalFormUsesTheUsersDecimalSeparator) {
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Bulgarian, QLocale::Bulgaria));
    EXPECT_EQ(numbers::regional(284.5), "284,5");
    EXPECT_EQ(numbers::regional(12000), "12000");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(numbers::regional(284.5), "284.5");
    QLocale::setDefault(previous);
}

} // namespace
