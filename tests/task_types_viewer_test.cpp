// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance/vesno_glos.h"
#include "appearance/vesno_zad.h"
#include "lesson_window/vesno.h"
#include "tasks_window/vesno_n.h"
#include "tests/support/viewers_fixture.h"

#include <QListWidget>
#include <QPointer>
#include <QTest>

namespace {

// The viewer's two lists are Wremena[3], by level, and Wremena[5], by kind.
class TaskTypesViewerTest : public TasksWindowViewersTest {
  protected:
    Vesno_n& tasks() { return program.vesno_n(); }
    Vesno_Glos& viewer() { return program.vesno_glos(); }
    // Every task of the lesson in the task list, as "Допълнително" leaves it.
    void offerEveryTask() {
        // Row 0 of the label list is skipped; rows 1 onward hold the lesson's 22 tasks. The
        // offered list is cleared first so each task appears once.
        const ListBox& labels = program.vesno_zad().Uslowie_L[0];
        ListBox& offered = tasks().List_Vn[1];
        offered.clear();
        for (int t = 1; t < labels.listCount(); ++t)
            offered.addItem(labels.list(t));
    }
    // A student's click on a line of one of the viewer's lists.
    static void clickLine(ListBox& list, int row) {
        // The click goes through Qt mouse events on the viewport at the line's centre, so the
        // widget's own click path runs, unlike with setListIndex.
        auto* widget = static_cast<QListWidget*>(list.widget());
        const QRect rect = widget->visualItemRect(widget->item(row));
        QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, rect.center());
    }
};

TEST_F(TaskTypesViewerTest, ListsTheOfferedTasksByLevelAndByKindSorted) {
    start();
    // The default configuration offers 15 tasks.
    ASSERT_EQ(tasks().List_Vn[1].listCount(), 15);
    tasks().mnu_Tip_Wid.click();
    Vesno_Glos& window = viewer();
    EXPECT_TRUE(window.isVisible());
    const ListBox& levels = window.Wremena[3];
    const ListBox& kinds = window.Wremena[5];
    ASSERT_EQ(levels.listCount(), 15);
    ASSERT_EQ(kinds.listCount(), 15);
    // Level 1 holds tasks 1, 3, 4, 6, 9, 11 and 14; the numbers sort as text.
    EXPECT_EQ(
        levels.items().mid(0, 7),
        QStringList({"Сложност 1 за задача 1", "Сложност 1 за задача 11", "Сложност 1 за задача 14",
                     "Сложност 1 за задача 3", "Сложност 1 за задача 4", "Сложност 1 за задача 6",
                     "Сложност 1 за задача 9"}));
    // Task 10 of level 2 comes before task 5.
    EXPECT_EQ(levels.list(7), "Сложност 2 за задача 10");
    EXPECT_TRUE(levels.items().contains("Сложност 3 за задача 2"));
    EXPECT_TRUE(kinds.items().contains("работа с числа за задача 2"));
    EXPECT_TRUE(kinds.items().contains("работа с низ за задача 3"));
    EXPECT_FALSE(kinds.items().contains("работа с числа за задача 16"));
    // After opening, neither list has a line selected.
    EXPECT_EQ(levels.listIndex(), -1);
    EXPECT_EQ(kinds.listIndex(), -1);
    for (const ListBox* list : {&levels, &kinds}) {
        QStringList sorted = list->items();
        // QString::compare orders by UTF-16 code units, so "задача 11" sorts before "задача 3", as
        // the level list above shows.
        std::sort(sorted.begin(), sorted.end(),
                  [](const QString& a, const QString& b) { return QString::compare(a, b) < 0; });
        EXPECT_EQ(list->items(), sorted);
    }
}

TEST_F(TaskTypesViewerTest, EveryOpeningRebuildsTheListsFromTheTaskList) {
    start();
    tasks().mnu_Tip_Wid_Click();
    tasks().mnu_Tip_Wid_Click();
    // A second opening rebuilds the lists instead of adding to them: 15 lines, not 30. After every
    // task is offered there are 22.
    EXPECT_EQ(viewer().Wremena[3].listCount(), 15) << "not doubled";
    offerEveryTask();
    tasks().mnu_Tip_Wid_Click();
    EXPECT_EQ(viewer().Wremena[3].listCount(), 22);
    EXPECT_EQ(viewer().Wremena[5].listCount(), 22);
    EXPECT_TRUE(viewer().Wremena[3].items().contains("Сложност 3 за задача 22"));
}

TEST_F(TaskTypesViewerTest, TheConfiguredLevelIsShown) {
    ConfigurationBuilder builder = ConfigurationBuilder().allSwitches(true);
    // Value 1 of configuration record 2 sets task 2's level, and the viewer shows the configured
    // level rather than the built-in 3.
    builder.record(2).values[1] = 1; // task 2 becomes level 1
    start(builder);
    tasks().mnu_Tip_Wid_Click();
    EXPECT_TRUE(viewer().Wremena[3].items().contains("Сложност 1 за задача 2"));
    EXPECT_FALSE(viewer().Wremena[3].items().contains("Сложност 3 за задача 2"));
}

TEST_F(TaskTypesViewerTest, ALinePicksItsTaskAndClosesTheViewer) {
    start();
    offerEveryTask();
    // Each row gives the list to click, the line and the task list position that line must select,
    // which is the task number minus one.
    const struct {
        int list;
        const char* line;
        int position;
    } cases[] = {
        {3, "Сложност 2 за задача 7", 6},   {5, "работа с числа за задача 2", 1},
        {3, "Сложност 2 за задача 12", 11}, {5, "двоично търсене за задача 5", 4},
        {3, "Сложност 3 за задача 22", 21},
    };
    for (const auto& c : cases) {
        tasks().mnu_Tip_Wid.click();
        // QPointer becomes null once the viewer is deleted, so its deletion can be checked without
        // a dangling pointer.
        QPointer<Vesno_Glos> window(&viewer());
        ListBox& list = window->Wremena[c.list];
        const int row = static_cast<int>(list.items().indexOf(QString::fromUtf8(c.line)));
        ASSERT_GE(row, 0) << c.line;
        clickLine(list, row);
        EXPECT_EQ(tasks().List_Vn[1].listIndex(), c.position) << c.line;
        // The viewer stores the position, then the task list's click shows the task and
        // records the number of the task whose countdown now runs.
        EXPECT_EQ(program.vesno().List_Ve[1].list(choice_list::RunningTask),
                  QString::number(c.position + 1))
            << c.line;
        EXPECT_EQ(tasks().currentTask(), c.position + 1) << c.line;
        EXPECT_FALSE(window->isVisible()) << c.line;
        // The list that was not clicked keeps no selection.
        EXPECT_EQ(window->Wremena[c.list == 3 ? 5 : 3].listIndex(), -1) << c.line;
        // The viewer is deleted once its handler has returned.
        EXPECT_FALSE(window.isNull());
        runDeferredDeletes();
        EXPECT_TRUE(window.isNull()) << c.line;
    }
}

// Setting the viewer's index in code also triggers the task list's onClick, exactly once, with
// position 2 for task 3.
TEST_F(TaskTypesViewerTest, TheTaskListsClickRunsWhenALineIsPicked) {
    start();
    std::vector<int> chosen;
    tasks().List_Vn[1].onClick = [&] { chosen.push_back(tasks().List_Vn[1].listIndex()); };
    tasks().mnu_Tip_Wid_Click();
    const ListBox& levels = viewer().Wremena[3];
    viewer().Wremena[3].setListIndex(
        static_cast<int>(levels.items().indexOf("Сложност 1 за задача 3")));
    EXPECT_EQ(chosen, std::vector<int>{2});
}

TEST_F(TaskTypesViewerTest, AListClosedByTheTeacherShowsItsLinesButTakesNoClick) {
    // Switch 8 off disables the level list. Its lines are still filled, but a click on them
    // selects nothing and the viewer stays open. Both openings behave alike because each builds a
    // new viewer.
    start(ConfigurationBuilder().allSwitches(true).setSwitch(8, false));
    for (int opening = 1; opening <= 2; ++opening) {
        tasks().mnu_Tip_Wid.click();
        ListBox& levels = viewer().Wremena[3];
        EXPECT_EQ(levels.listCount(), 15) << opening;
        EXPECT_FALSE(levels.enabled()) << opening;
        EXPECT_TRUE(viewer().Wremena[5].enabled()) << opening;
        clickLine(levels, 0);
        EXPECT_EQ(tasks().List_Vn[1].listIndex(), -1) << opening;
        EXPECT_TRUE(viewer().isVisible()) << opening;
        // Closed by the student, and made again at the next opening.
        viewer().close();
        runDeferredDeletes();
        // After the close and the deferred delete, the program holds no viewer until the next
        // opening.
        EXPECT_FALSE(program.hasVesno_Glos());
    }
}

TEST_F(TaskTypesViewerTest, BothListsStayOpenWhenTheTeacherAllowsThem) {
    start();
    for (int opening = 1; opening <= 2; ++opening) {
        tasks().mnu_Tip_Wid_Click();
        EXPECT_TRUE(viewer().Wremena[3].enabled()) << opening;
        EXPECT_TRUE(viewer().Wremena[5].enabled()) << opening;
        viewer().close();
        runDeferredDeletes();
    }
}

} // namespace
