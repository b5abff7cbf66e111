// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance/vesno_glos.h"
#include "appearance/vesno_zad.h"
#include "lesson_window/vesno.h"
#include "tasks_window/vesno_n.h"
#include "tests/support/viewers_fixture.h"

#include <QStringDecoder>

namespace {

// The content tables of the focus view and the task types viewer keep what was written
// at start-up and while the lesson ran, however often those windows close.
class KeptTablesTest : public TasksWindowViewersTest {
  protected:
    // Starts the program with every switch on and five tasks in records 1 and 2. The test below
    // expects record 4's first value to land in row 1 of Wremena[1] and record 2's first value in
    // row 1 of Wremena[4], so 777 and 3 are the values to look for after a reopen.
    void startWithFiveTasks() {
        ConfigurationBuilder builder = ConfigurationBuilder().allSwitches(true);
        builder.record(1).count = 5;
        builder.record(2).count = 5;
        builder.record(4).values[0] = 777; // time of task 1
        builder.record(2).values[0] = 3;   // level of task 1
        start(builder);
    }
    // Text is typed into Text_Ve[1] before mnu_Fokus is clicked, so the focus view has content to
    // show. runDeferredDeletes lets the closed windows actually be destroyed. The two assertions
    // confirm that nothing survives, so the next access to either viewer has to build it again.
    void openAndCloseBothViewers() {
        program.vesno().Text_Ve[1].setText(QStringLiteral("текст"));
        program.vesno().mnu_Fokus.click();
        program.vesno_zad().close();
        program.vesno_n().mnu_Tip_Wid.click();
        program.vesno_glos().close();
        runDeferredDeletes();
        ASSERT_FALSE(program.hasVesno_Zad());
        ASSERT_FALSE(program.hasVesno_Glos());
    }
};

TEST_F(KeptTablesTest, TheConfiguredTaskListOutlivesTheFocusView) {
    startWithFiveTasks();
    // A second round checks that a window rebuilt from kept tables can itself be closed and
    // rebuilt without losing them.
    for (int round = 1; round <= 2; ++round) {
        openAndCloseBothViewers();
        const ListBox& labels = program.vesno_zad().Uslowie_L[0];
        // Six rows: row 0 holds the task count "5", then one row per configured task.
        EXPECT_EQ(labels.listCount(), 6) << round;
        EXPECT_EQ(labels.list(0), "5") << round;
        EXPECT_EQ(program.vesno_glos().Wremena[1].list(1), "777") << round;
        EXPECT_EQ(program.vesno_glos().Wremena[4].list(1), "3") << round;
    }
}

TEST_F(KeptTablesTest, TheExitSummaryNamesOnlyTheConfiguredTasks) {
    startWithFiveTasks();
    // Row 3 lies inside the five configured tasks and row 7 lies outside, so the summary must show
    // the first answer and drop the second.
    ListBox& answers = program.vesno_n().List_Vn[3];
    answers.setList(3, QStringLiteral("отговор на три"));
    answers.setList(7, QStringLiteral("отговор на седем"));
    openAndCloseBothViewers();
    program.vesno().Write_exit_summary();
    const QString summary =
        QStringDecoder("windows-1251").decode(readFile(Vesno::kSummaryNamePlain));
    // The expected text puts two spaces between "Задача" and the number, and no separator before
    // the answer.
    EXPECT_TRUE(summary.contains(QStringLiteral("Задача  3отговор на три")))
        << summary.toStdString();
    EXPECT_FALSE(summary.contains(QStringLiteral("седем"))) << summary.toStdString();
}

TEST_F(KeptTablesTest, RowsWrittenWhileTheLessonRunsStay) {
    start();
    Vesno_Glos& glos = program.vesno_glos();
    // A countdown that ran out zeroes its time; the term index and texts are the lesson's.
    glos.Wremena[1].setList(3, QStringLiteral("0"));
    glos.Wremena[0].setList(0, QStringLiteral("86"));
    const QString term = glos.glos_All[0].list(1);
    const QString definition = glos.Glos[1].text();
    const QString condition = program.vesno_zad().Uslowie_L[1].list(2);
    openAndCloseBothViewers();
    EXPECT_EQ(program.vesno_glos().Wremena[task_table::Seconds].list(3), "0");
    EXPECT_EQ(program.vesno_glos().Wremena[0].list(0), "86");
    EXPECT_EQ(program.vesno_glos().glos_All[0].list(1), term);
    EXPECT_EQ(program.vesno_glos().Glos[1].text(), definition);
    EXPECT_EQ(program.vesno_zad().Uslowie_L[1].list(2), condition);
    // Non-empty originals keep the equality checks meaningful, since a blank term or condition
    // would also match a table rebuilt empty.
    EXPECT_FALSE(term.isEmpty());
    EXPECT_FALSE(condition.isEmpty());
}

TEST_F(KeptTablesTest, OnlyTheVisiblePartStartsAfresh) {
    start();
    // The handler is called directly and a font size is selected, so there is visible state that a
    // rebuild must clear.
    program.vesno_n().mnu_Tip_Wid_Click();
    program.vesno_zad().List_font.setListIndex(3);
    openAndCloseBothViewers();
    Vesno_Glos& glos = program.vesno_glos();
    // The design captions of the two lists, no selection in the size list.
    EXPECT_EQ(glos.Wremena[3].items(), QStringList({"      Описание ниво сложност на задачи"}));
    EXPECT_EQ(glos.Wremena[5].items(), QStringList({"    Описание тип решение  на задачи"}));
    // -1 means no row is selected.
    EXPECT_EQ(program.vesno_zad().List_font.listIndex(), -1);
    EXPECT_EQ(program.vesno_zad().Obsho_Pole.text(), "");
}

TEST_F(KeptTablesTest, EachProgramHasItsOwnTables) {
    start();
    // Row 1 of Wremena[1] holds "20" by design; overwriting it in one program must leave a second
    // Program's copy untouched.
    program.vesno_glos().Wremena[1].setList(1, QStringLiteral("1"));
    Program other;
    EXPECT_EQ(other.vesno_glos().Wremena[1].list(1), "20");
}

} // namespace
