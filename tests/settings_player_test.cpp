// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson_window/vesno.h"
#include "settings/settings_tool.h"
#include "tasks_window/vesno_n.h"
#include "tests/support/lesson_fixture.h"
#include "tests/support/settings_tool_run.h"

namespace {

// Files the settings tool writes, read by the lesson itself at start.
class SettingsForThePlayer : public LessonFixture {
  protected:
    void writeConfiguration(const QStringList& options) {
        const ToolRun run =
            runTool(QStringList{"write", "-o", pathOf("TSRC1.VFG")} + options, builtInLesson());
        ASSERT_EQ(run.code, kExitDone) << run.err.toStdString();
    }
};

// The closed test of the README: the plan, the task list and the clock open, 8 tasks.
TEST_F(SettingsForThePlayer, TheClosedTestOpensThePlanAndOffersEightTasks) {
    writeConfiguration({"--preset", "closed", "--switch", "10=1", "--switch", "1=1", "--switch",
                        "3=1", "--offered", "8"});
    Vesno& lesson = program.vesno();
    Vesno_n& tasks = program.vesno_n();
    EXPECT_TRUE(messages.asked().empty()) << "the file is accepted";
    EXPECT_TRUE(lesson.List_Ve[0].enabled()) << "the plan, the way to the tasks";
    EXPECT_FALSE(lesson.mnu_Wyprosi.enabled()) << "until every point is viewed";
    EXPECT_TRUE(tasks.List_Vn[1].enabled());
    EXPECT_EQ(tasks.List_Vn[1].listCount(), 8);
    EXPECT_TRUE(tasks.Chasownik_Label[0].visible());
    EXPECT_FALSE(tasks.List_Vn[0].enabled()) << "the glossary stays closed";
}

// What the lock-out warning is about: with the plan closed and switch 16 off, nothing can
// open the tasks; with switch 16 on they are open from the start.
TEST_F(SettingsForThePlayer, AClosedPlanWithSwitchSixteenOffLocksTheTasks) {
    writeConfiguration({"--preset", "closed", "--switch", "1=1", "--offered", "8"});
    EXPECT_FALSE(program.vesno().List_Ve[0].enabled());
    EXPECT_FALSE(program.vesno().mnu_Wyprosi.enabled());
}

TEST_F(SettingsForThePlayer, WithSwitchSixteenTheTasksAreOpenWithoutThePlan) {
    writeConfiguration({"--preset", "closed", "--switch", "16=1", "--switch", "1=1", "--offered",
                        "8", "--strict"});
    EXPECT_FALSE(program.vesno().List_Ve[0].enabled());
    EXPECT_TRUE(program.vesno().mnu_Wyprosi.enabled());
}

} // namespace
