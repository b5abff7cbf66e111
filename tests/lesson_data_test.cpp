// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/lesson_data.h"

#include <gtest/gtest.h>

// Row 1 keeps its trailing blank, "01 ", exactly as stored.
TEST(LessonData, RowsKeepTheirBlanks) {
    const QStringList labels = lesson_data::rows("Vesno_Zad", "Uslowie_L", 0);
    ASSERT_EQ(labels.size(), 23);
    EXPECT_EQ(labels[1], QStringLiteral("01 "));
    EXPECT_EQ(labels[22], QStringLiteral("22"));
}

// An index with no file behind it gives an empty list, text or picture instead of an error.
TEST(LessonData, AbsentFilesGiveEmptyContents) {
    EXPECT_TRUE(lesson_data::rows("Vesno_Zad", "Uslowie_L", 99).isEmpty());
    EXPECT_TRUE(lesson_data::text("Vesno_Dis", "Podtochki", 99).isEmpty());
    EXPECT_TRUE(lesson_data::picture("Vesno_Gra", "Grafika_G", 5).isEmpty());
}
