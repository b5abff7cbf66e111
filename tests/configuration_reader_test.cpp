// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance/vesno_glos.h"
#include "appearance/vesno_zad.h"
#include "lesson_window/vesno.h"
#include "tasks_window/vesno_n.h"
#include "tests/support/configuration_builder.h"
#include "tests/support/lesson_fixture.h"

#include <QFile>
#include <QLocale>

namespace {

// Lesson fixture with helpers that write the lesson file and read back which messages the load
// asked and what it applied.
class ConfigurationReader : public LessonFixture {
  protected:
    // The message codes asked while the lesson loaded: "1" or "3" is the first line.
    QStringList askedCodes() const {
        // Codes come in the order the messages were asked. Comparing against a one-element list
        // therefore also proves exactly one message was shown.
        QStringList codes;
        for (const auto& box : messages.asked())
            codes.append(box.text.section("\r\n", 0, 0));
        return codes;
    }
    void writeBytes(const QByteArray& bytes) {
        // WriteOnly truncates an existing file, so each call replaces the whole file. The ASSERT
        // returns only from this helper, not from the test.
        QFile file(pathOf("TSRC1.VFG"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Checks the lesson's built-in state, which any refused or missing file must leave alone: all
    // 40 switches off, no offered tasks, 23 condition rows, the built-in value in row 1 of
    // Wremena[2] and the built-in caption tail.
    void expectNothingApplied() {
        Vesno& lesson = program.vesno();
        for (int k = 1; k <= 40; ++k)
            EXPECT_EQ(lesson.Read_switch(switchAt(k)), 0) << k;
        EXPECT_EQ(program.vesno_n().List_Vn[1].listCount(), 0);
        EXPECT_EQ(program.vesno_zad().Uslowie_L[0].listCount(), 23);
        EXPECT_EQ(program.vesno_glos().Wremena[2].list(1), "10");
        EXPECT_TRUE(lesson.caption().endsWith("  Версия  .96 от 2009/10/28"));
    }
};

TEST_F(ConfigurationReader, AMissingFileIsReportedOnceAndTheLessonOpensLocked) {
    // No file was written, so loading finds none and reports code "1", the same code a foreign
    // lesson gets.
    program.vesno();
    EXPECT_EQ(askedCodes(), QStringList{"1"});
    expectNothingApplied();
    EXPECT_FALSE(program.vesno_n().List_Vn[1].enabled());
}

TEST_F(ConfigurationReader, AFileOfAnotherSizeIsReportedAsBroken) {
    // Sizes just below and above the valid 600 bytes, and an empty file. An empty file still
    // exists, so it gets "3" rather than the "1" of a missing file.
    for (int size : {599, 601, 0}) {
        // The file has every switch on, so any part of it being applied would show in the TaskList
        // switch.
        const QByteArray good = ConfigurationBuilder().allSwitches(true).bytes();
        writeBytes(size <= 600 ? good.left(size) : good + QByteArray(size - 600, '\0'));
        Program fresh;
        // Messages are forgotten after the Program is built but before vesno() loads the lesson,
        // so only the load's messages are counted.
        messages.forget();
        fresh.vesno();
        EXPECT_EQ(askedCodes(), QStringList{"3"}) << size;
        EXPECT_EQ(fresh.vesno().Read_switch(Switch::TaskList), 0) << size;
    }
}

TEST_F(ConfigurationReader, AFileOfAnotherLessonAppliesNothing) {
    // Lower case, another number, an empty name and a trailing space are all foreign, so the code
    // must match exactly.
    for (const char* code : {"tsrc1", "TSRC2", "", "TSRC1 "}) {
        ConfigurationBuilder builder;
        builder.allSwitches(true);
        ASSERT_TRUE(setName(builder.record(4), QString::fromUtf8(code)));
        builder.writeTo(folder());
        Program fresh;
        messages.forget();
        Vesno& lesson = fresh.vesno();
        EXPECT_EQ(askedCodes(), QStringList{"1"}) << code;
        EXPECT_EQ(lesson.Read_switch(Switch::TaskList), 0) << code;
        // The refused file's name is still shown in row 1 of List_Ve[3], though nothing else of
        // the file is applied.
        EXPECT_EQ(lesson.List_Ve[3].list(1), QString::fromUtf8(code));
        EXPECT_EQ(fresh.vesno_n().List_Vn[1].listCount(), 0);
    }
}

TEST_F(ConfigurationReader, AValidFileIsAppliedWithoutAMessage) {
    ConfigurationBuilder builder;
    builder.allSwitches(true);
    // Record 3's count of 150 is shown as " 150" and appears in the caption as 1.5. Record 4's
    // count fills row 10 and the end of the caption.
    builder.record(3).count = 150;
    builder.record(4).count = 20091028;
    builder.writeTo(folder());
    Vesno& lesson = program.vesno();
    EXPECT_TRUE(messages.asked().empty());
    EXPECT_EQ(lesson.List_Ve[3].list(1), "TSRC1");
    EXPECT_EQ(lesson.List_Ve[3].list(3), " 150");
    EXPECT_EQ(lesson.List_Ve[3].list(10), " 20091028");
    EXPECT_TRUE(lesson.caption().endsWith("  Версия  1.5 от  20091028"))
        << lesson.caption().toStdString();
    EXPECT_EQ(program.vesno_n().List_Vn[4].list(0), " ");
    EXPECT_EQ(program.vesno_n().List_Vn[4].listCount(), 41);
}

// Only bit 0 of each 16-bit value counts. -1 has every bit set and gives "1"; -2 and 2 give "0"; 3
// gives "1". Value i of record 1 fills row i + 1 of List_Vn[4].
TEST_F(ConfigurationReader, BitZeroOfEachValueDecidesItsSwitch) {
    const struct {
        qint16 value;
        const char* row;
    } cases[] = {{1, "1"}, {3, "1"}, {2, "0"}, {0, "0"}, {-1, "1"}, {-2, "0"}};
    ConfigurationBuilder builder;
    for (int i = 0; i < 6; ++i)
        builder.record(1).values[i] = cases[i].value;
    builder.writeTo(folder());
    program.vesno();
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(program.vesno_n().List_Vn[4].list(i + 1), cases[i].row) << cases[i].value;
}

// The condition list gets the bound plus one rows, capped at 23: 5 gives 6, 22 gives 23, 40 still
// gives 23, and 0 gives 1.
TEST_F(ConfigurationReader, RecordOneBoundsTheTaskList) {
    const struct {
        qint32 bound;
        int rows;
    } cases[] = {{5, 6}, {22, 23}, {40, 23}, {0, 1}};
    for (const auto& c : cases) {
        ConfigurationBuilder builder;
        builder.record(1).count = c.bound;
        // Record 2's count is kept no larger than record 1's bound, so only the bound varies
        // between cases.
        builder.record(2).count = std::min(c.bound, 5);
        builder.writeTo(folder());
        Program fresh;
        fresh.vesno();
        EXPECT_EQ(fresh.vesno_zad().Uslowie_L[0].listCount(), c.rows) << c.bound;
    }
}

// Record 2's count is how many tasks are offered. The menu caption names the remainder of 22, so 5
// offered gives 17. At 23 the caption switches to a fixed text, and row 22's label is empty.
TEST_F(ConfigurationReader, RecordTwoOffersTasksAndNamesTheOthers) {
    const struct {
        qint32 offered;
        int listed;
        const char* caption;
    } cases[] = {{5, 5, "+ 17 задачи"},
                 {22, 22, "+ 0 задачи"},
                 {23, 23, "Допълнително"},
                 {0, 0, "+ 22 задачи"}};
    for (const auto& c : cases) {
        ConfigurationBuilder builder;
        builder.record(2).count = c.offered;
        builder.writeTo(folder());
        Program fresh;
        fresh.vesno();
        const ListBox& offered = fresh.vesno_n().List_Vn[1];
        EXPECT_EQ(offered.listCount(), c.listed) << c.offered;
        EXPECT_EQ(fresh.vesno_n().mnu_All_zadachi.caption(), QString::fromUtf8(c.caption));
        // Row 0 of the condition list holds the offered count as text, whatever the list length.
        EXPECT_EQ(fresh.vesno_zad().Uslowie_L[0].list(0), QString::number(c.offered));
        if (c.listed > 0) {
            EXPECT_EQ(offered.list(0), "01 ");
        }
        if (c.listed == 23) {
            EXPECT_EQ(offered.list(22), "") << "a label past the lesson's tasks is empty";
        }
    }
}

// Values of records 2, 3 and 4 go to Wremena[4], Wremena[0] and Wremena[1]; value i goes to row i
// + 1. Only the five tasks kept by the bound get them. Row 6 keeps its built-in "1", "90" and
// "3600", and the 999s are ignored.
TEST_F(ConfigurationReader, LevelsTimesAndDelaysAreWrittenForTheLessonsTasksOnly) {
    ConfigurationBuilder builder;
    builder.record(1).count = 5;
    builder.record(2).count = 5;
    builder.record(2).values[0] = 13;
    builder.record(2).values[1] = -7;
    builder.record(2).values[5] = 2; // task 6: past the five tasks kept
    builder.record(3).values[0] = 4;
    builder.record(3).values[5] = 999;
    builder.record(4).values[0] = -30;
    builder.record(4).values[5] = 999;
    builder.writeTo(folder());
    program.vesno();
    const Vesno_Glos& glos = program.vesno_glos();
    EXPECT_EQ(glos.Wremena[4].list(1), "3");
    EXPECT_EQ(glos.Wremena[4].list(2), "-7");
    EXPECT_EQ(glos.Wremena[4].list(6), "1") << "built-in level of task 6 stays";
    EXPECT_EQ(glos.Wremena[0].list(1), "4");
    EXPECT_EQ(glos.Wremena[0].list(6), "90");
    EXPECT_EQ(glos.Wremena[1].list(1), "-30") << "a negative time is the teacher's to give";
    EXPECT_EQ(glos.Wremena[1].list(6), "3600");
}

TEST_F(ConfigurationReader, ViewingTimesFollowTheTextLengthWithTheUsersSeparator) {
    const QLocale previous;
    // A Bulgarian default locale makes the decimal separator a comma. The previous locale is
    // restored at the end so later tests format as before.
    QLocale::setDefault(QLocale(QLocale::Bulgarian, QLocale::Bulgaria));
    ConfigurationBuilder builder;
    builder.record(5).values[0] = 50; // point 1 has 565 characters
    builder.record(5).values[1] = 1;  // point 2: 3134 characters
    builder.writeTo(folder());
    Vesno& lesson = program.vesno();
    // The viewing time depends on the point's text length as well as record 5's value. pointTime
    // keeps whole seconds: 284 from 284,5 and 33 from 33,34.
    EXPECT_EQ(program.vesno_glos().Wremena[2].list(1), "284,5");
    EXPECT_EQ(program.vesno_glos().Wremena[2].list(2), "33,34");
    EXPECT_EQ(lesson.pointTime(1), 284);
    EXPECT_EQ(lesson.pointTime(2), 33);
    QLocale::setDefault(previous);
}

// Each case breaks one field of an otherwise valid file with every switch on. The whole file must
// be refused with "3", and every list and the caption must stay built-in.
TEST_F(ConfigurationReader, BrokenFilesAreRefusedWholeAndTheLessonOpensLocked) {
    const struct {
        const char* what;
        std::function<void(ConfigurationBuilder&)> breakIt;
    } cases[] = {
        {"name longer than its field",
         [](ConfigurationBuilder& b) { b.record(4).nameLength = 16; }},
        {"negative bound", [](ConfigurationBuilder& b) { b.record(1).count = -1; }},
        {"viewing time below a second",
         [](ConfigurationBuilder& b) { b.record(5).values[0] = -1; }},
        {"viewing time of half a second rounds to none",
         [](ConfigurationBuilder& b) { b.record(5).values[2] = -1; }},
        {"viewing time beyond 16 bits",
         [](ConfigurationBuilder& b) { b.record(5).values[2] = 1000; }},
        {"more offered tasks than a lesson can have",
         [](ConfigurationBuilder& b) { b.record(2).count = 100000000; }},
    };
    for (const auto& c : cases) {
        ConfigurationBuilder builder;
        builder.allSwitches(true);
        // A new builder per case keeps one case's break out of the next.
        c.breakIt(builder);
        builder.writeTo(folder());
        Program fresh;
        messages.forget();
        Vesno& lesson = fresh.vesno();
        EXPECT_EQ(askedCodes(), QStringList{"3"}) << c.what;
        for (int k = 1; k <= 40; ++k)
            EXPECT_EQ(lesson.Read_switch(switchAt(k)), 0) << c.what << " switch " << k;
        EXPECT_EQ(fresh.vesno_zad().Uslowie_L[0].listCount(), 23) << c.what;
        EXPECT_EQ(fresh.vesno_n().List_Vn[1].listCount(), 0) << c.what;
        EXPECT_TRUE(lesson.caption().endsWith(" .96 от 2009/10/28")) << c.what;
    }
}

// The file is made read-only before loading. The load must still apply it without a message, and
// leave its permissions and bytes unchanged.
TEST_F(ConfigurationReader, TheTeachersFileIsOnlyRead) {
    ConfigurationBuilder().allSwitches(true).writeTo(folder());
    const QString path = pathOf("TSRC1.VFG");
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(path, readOnly));
    const QByteArray before = readFile("TSRC1.VFG");
    program.vesno();
    EXPECT_TRUE(messages.asked().empty());
    EXPECT_EQ(program.vesno().Read_switch(Switch::TaskList), 1);
    const QFile::Permissions writable = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    EXPECT_FALSE(QFile::permissions(path) & writable);
    EXPECT_EQ(readFile("TSRC1.VFG"), before);
}

} // namespace
