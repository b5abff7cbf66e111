// SPDX-License-Identifier: GPL-3.0-or-later
// Where the lesson's saves land: the answer files, the exit summary and the settings
// tool's file stay in their folder whatever is put under their names, and a copy left
// by a save that was cut off goes with the next save of the same file.
#include "platform/whole_file.h"
#include "settings/settings_tool.h"
#include "tests/support/links.h"
#include "tests/support/settings_tool_run.h"
#include "tests/support/tasks_window_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using message_box::Answer;

class AnswerFileSaves : public TasksWindow {
  protected:
    // The lesson with every switch on and the answer of task 1 typed in.
    Vesno_n& openWithAnAnswer() {
        Vesno_n& window = open(ConfigurationBuilder().setSwitch(25, false));
        window.Text_Vn[0].setText(QStringLiteral("отговор"));
        window.MakeAnswerFileName();
        return window;
    }
};

TEST_F(AnswerFileSaves, ANameThatIsALinkIsRefusedByNameAndNothingOutsideChanges) {
    Vesno_n& window = openWithAnAnswer();
    const QString name = window.answerFileName();
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    ASSERT_TRUE(writeFile(outside.filePath(QStringLiteral("other.TXT")), "teacher's file"));
    ASSERT_TRUE(writeFile(outside.filePath(QStringLiteral("protected.TXT")), "read only",
                          QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const struct {
        const char* label;
        QString target;
    } cases[] = {
        {"a writable file outside", outside.filePath(QStringLiteral("other.TXT"))},
        {"nothing", outside.filePath(QStringLiteral("none.TXT"))},
        {"a write-protected file outside", outside.filePath(QStringLiteral("protected.TXT"))},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(makeLink(c.target, pathOf(name))) << c.label;
        const auto folderBefore = entriesAsTheyAre(folder());
        const auto outsideBefore = entriesAsTheyAre(outside.path());
        messages.forget();

        window.mnu_ZapReshen_Click(2);
        ASSERT_EQ(messages.asked().size(), 1u) << c.label;
        const message_box::Request& report = messages.asked()[0];
        EXPECT_EQ(report.style.icon, message_box::Icon::Critical) << c.label;
        EXPECT_TRUE(report.text.contains(QStringLiteral("„") + name + QStringLiteral("“")))
            << report.text.toStdString();
        EXPECT_TRUE(report.text.contains(kLink)) << report.text.toStdString();
        EXPECT_EQ(window.Text_Vn[0].text(), QStringLiteral("отговор")) << c.label;
        EXPECT_EQ(entriesAsTheyAre(folder()), folderBefore) << c.label;
        EXPECT_EQ(entriesAsTheyAre(outside.path()), outsideBefore) << c.label;
        ASSERT_TRUE(QFile::remove(pathOf(name))) << c.label;
    }

    // The lesson went on: with the link taken away the same save works.
    messages.forget();
    window.mnu_ZapReshen_Click(2);
    EXPECT_TRUE(messages.asked().empty());
    EXPECT_FALSE(isLink(pathOf(name)));
    EXPECT_EQ(readFile(name), QByteArray("\xee\xf2\xe3\xee\xe2\xee\xf0")) << "„отговор“";
}

TEST_F(AnswerFileSaves, ASaveRemovesTheLeftoverOfAnEarlierCutOffSave) {
    Vesno_n& window = openWithAnAnswer();
    const QString name = window.answerFileName();
    const QString leftover = copyNameOf(name, QStringLiteral("OptKMp"));
    const QString lookAlike = name + QStringLiteral(".OptKMp");
    ASSERT_TRUE(writeFile(pathOf(leftover), "cut off"));
    ASSERT_TRUE(writeFile(pathOf(lookAlike), "the student's own"));

    window.mnu_ZapReshen_Click(2);
    EXPECT_TRUE(messages.asked().empty());
    EXPECT_EQ(readFile(name).size(), 7);
    EXPECT_FALSE(QFile::exists(pathOf(leftover)));
    EXPECT_EQ(readFile(lookAlike), "the student's own");
}

class ExitSummarySaves : public LessonFixture {
  protected:
    ExitSummarySaves() {
        program.vesno();
        setSwitch(12, true);
        program.vesno_n().List_Vn[3].setList(2, QStringLiteral("отговор по задача 2"));
        messages.forget();
    }
};

TEST_F(ExitSummarySaves, ASummaryNameThatIsALinkIsRefusedByNameAndTheLessonEnds) {
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString other = outside.filePath(QStringLiteral("other.TXT"));
    ASSERT_TRUE(writeFile(other, "teacher's file"));
    ASSERT_TRUE(makeLink(other, pathOf(Vesno::kSummaryNamePlain)));
    const auto folderBefore = entriesAsTheyAre(folder());
    const auto outsideBefore = entriesAsTheyAre(outside.path());

    messages.answer(Answer::Yes);
    program.vesno().Izhod_Click();
    ASSERT_EQ(messages.asked().size(), 2u);
    const message_box::Request& report = messages.asked()[1];
    EXPECT_EQ(report.style.icon, message_box::Icon::Critical);
    EXPECT_TRUE(report.text.contains(Vesno::kSummaryNamePlain)) << report.text.toStdString();
    EXPECT_TRUE(report.text.contains(kLink)) << report.text.toStdString();
    EXPECT_TRUE(program.hasEnded());
    EXPECT_EQ(entriesAsTheyAre(folder()), folderBefore);
    EXPECT_EQ(entriesAsTheyAre(outside.path()), outsideBefore);
}

TEST_F(ExitSummarySaves, TheSummaryRemovesTheLeftoverOfAnEarlierCutOffExit) {
    const QString leftover = copyNameOf(Vesno::kSummaryNamePlain, QStringLiteral("x1Y2z3"));
    const QString lookAlike = Vesno::kSummaryNamePlain + QStringLiteral(".x1Y2z3");
    ASSERT_TRUE(writeFile(pathOf(leftover), "cut off"));
    ASSERT_TRUE(writeFile(pathOf(lookAlike), "somebody's"));

    messages.answer(Answer::Yes);
    program.vesno().Izhod_Click();
    EXPECT_EQ(messages.asked().size(), 1u) << "only the exit question";
    EXPECT_TRUE(program.hasEnded());
    EXPECT_TRUE(QFile::exists(pathOf(Vesno::kSummaryNamePlain)));
    EXPECT_FALSE(QFile::exists(pathOf(leftover)));
    EXPECT_EQ(readFile(lookAlike), "somebody's");
}

// The settings tool refuses a link as its output, and a link as the name of the copy of
// the old file, before it reads or writes anything.
TEST(SettingsToolSaves, AnOutputThatIsALinkIsRefusedAndNothingIsReadOrWritten) {
    const LessonFacts lesson = testLesson();
    QTemporaryDir dir;
    QTemporaryDir outside;
    ASSERT_TRUE(dir.isValid() && outside.isValid());
    const QString other = outside.filePath(QStringLiteral("TSRC1.VFG"));
    ASSERT_EQ(runTool({"write", "-o", other, "--preset", "closed"}, lesson).code, kExitDone);
    const QString target = dir.filePath(QStringLiteral("TSRC1.VFG"));

    for (const QString& pointsTo : {other, outside.filePath(QStringLiteral("none.VFG"))}) {
        ASSERT_TRUE(makeLink(pointsTo, target));
        const auto folderBefore = entriesAsTheyAre(dir.path());
        const auto outsideBefore = entriesAsTheyAre(outside.path());
        const ToolRun run = runTool({"write", "-o", target}, lesson);
        EXPECT_EQ(run.code, kExitFileProblem) << pointsTo.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.contains(QStringLiteral("„") + target + QStringLiteral("“")))
            << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(kLink)) << run.err.toStdString();
        EXPECT_TRUE(isBulgarianMessage(run.err)) << run.err.toStdString();
        EXPECT_EQ(entriesAsTheyAre(dir.path()), folderBefore) << "no copy of what it points to";
        EXPECT_EQ(entriesAsTheyAre(outside.path()), outsideBefore);
        ASSERT_TRUE(QFile::remove(target));
    }

    ASSERT_EQ(runTool({"write", "-o", target}, lesson).code, kExitDone);
    ASSERT_TRUE(
        makeLink(outside.filePath(QStringLiteral("backup")), target + QStringLiteral(".bak")));
    const auto folderBefore = entriesAsTheyAre(dir.path());
    const auto outsideBefore = entriesAsTheyAre(outside.path());
    const ToolRun run = runTool({"write", "-o", target, "--preset", "closed"}, lesson);
    EXPECT_EQ(run.code, kExitFileProblem);
    EXPECT_TRUE(run.err.contains(QStringLiteral(".bak“"))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(kLink)) << run.err.toStdString();
    EXPECT_EQ(entriesAsTheyAre(dir.path()), folderBefore);
    EXPECT_EQ(entriesAsTheyAre(outside.path()), outsideBefore);
}

TEST(SettingsToolSaves, AWriteRemovesTheLeftoversOfAnEarlierCutOffWrite) {
    const LessonFacts lesson = testLesson();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString target = dir.filePath(QStringLiteral("TSRC1.VFG"));
    ASSERT_EQ(runTool({"write", "-o", target}, lesson).code, kExitDone);
    for (const QString& name :
         {copyNameOf(QStringLiteral("TSRC1.VFG"), QStringLiteral("GWIKAv")),
          copyNameOf(QStringLiteral("TSRC1.VFG.bak"), QStringLiteral("GWIKAv")),
          QStringLiteral("TSRC1.VFG.GWIKAv")})
        ASSERT_TRUE(writeFile(dir.filePath(name), "cut off"));

    ASSERT_EQ(runTool({"write", "-o", target, "--preset", "closed"}, lesson).code, kExitDone);
    EXPECT_EQ(QDir(dir.path())
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
              (QStringList{QStringLiteral("TSRC1.VFG"), QStringLiteral("TSRC1.VFG.bak"),
                           QStringLiteral("TSRC1.VFG.GWIKAv")}));
}

} // namespace
