// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance/vesno_glos.h"
#include "appearance/vesno_zad.h"
#include "lesson_window/vesno.h"
#include "lesson_window/vesno_dis.h"
#include "lesson_window/vesno_gra.h"
#include "tasks_window/vesno_n.h"
#include "tests/support/lesson_fixture.h"

#include <QCloseEvent>
#include <QDir>
#include <QStringDecoder>
#include <vector>

namespace {

using message_box::Answer;

class StartTest : public LessonFixture {};

TEST_F(StartTest, CaptionEndsWithVersionAndReleaseDate) {
    // The caption ends with the version and the release date.
    EXPECT_EQ(program.vesno().caption(),
              "Весно - урочно съдържание. Търсене - алгоритми  Версия  .96 от 2009/10/28");
}

TEST_F(StartTest, CaptionVersionFollowsTheIdentityList) {
    const struct {
        const char* row;
        const char* shown;
    } cases[] = {
        {"150", "  Версия  1.5 от "}, {"няма", "  Версия  0 от "}, {"200", "  Версия  2 от "}};
    // After each change to row 3 of the identity list, composeCaption must be called again,
    // because the caption is not rebuilt by itself.
    Vesno& window = program.vesno();
    for (const auto& c : cases) {
        // "150" shows as 1.5 and "200" as 2, without a trailing zero. A row that is not a number
        // shows as 0.
        window.List_Ve[3].setList(3, QString::fromUtf8(c.row));
        window.composeCaption();
        EXPECT_TRUE(window.caption().contains(QString::fromUtf8(c.shown)))
            << c.row << ": " << window.caption().toStdString();
    }
}

TEST_F(StartTest, LoadStepLeavesTheCountersAndPlanTables) {
    const Vesno& window = program.vesno();
    // These are the values the load step leaves before any timer tick.
    EXPECT_EQ(window.countdownLen(), 1);
    EXPECT_EQ(window.tickCount(), 0);
    EXPECT_EQ(window.planCount(), 3);
    EXPECT_EQ(window.pointTime(0), 0);
    // Viewing times of the built-in lesson: 10, 12 and 14 seconds.
    EXPECT_EQ(window.pointTime(1), 10);
    EXPECT_EQ(window.pointTime(2), 12);
    EXPECT_EQ(window.pointTime(3), 14);
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(window.pointDone(k), 0);
    // Entry 0 of the done table holds 3, the number of plan points, while every point's own entry
    // is 0.
    EXPECT_EQ(window.pointDone(0), 3);
    EXPECT_EQ(window.pictureSrc(), 0);
    // RunningTask holds "0" after loading.
    EXPECT_EQ(program.vesno().List_Ve[1].list(choice_list::RunningTask), "0");
}

TEST_F(StartTest, ViewingTimesAreRoundedHalfToEven) {
    const struct {
        const char* row;
        int seconds;
    } cases[] = {{"12", 12},    {"12.5", 12},   {"13.5", 14}, {"12,9", 12},
                 {"27.65", 28}, {"284,5", 284}, {"", 0}};
    for (const auto& c : cases) {
        // A new Program is made for each row so that the time is set before the lesson window
        // loads and reads it.
        Program fresh;
        ListBox& times = fresh.vesno_glos().Wremena[2];
        times.setList(1, QString::fromUtf8(c.row));
        EXPECT_EQ(fresh.vesno().pointTime(1), c.seconds) << c.row;
    }
}

TEST_F(StartTest, WithoutConfigurationEverySwitchIsOffAndTasksWaitForThePlan) {
    Vesno& window = program.vesno();
    // All 40 switches read 0 when there is no configuration.
    for (int k = 1; k <= 40; ++k)
        EXPECT_EQ(window.Read_switch(switchAt(k)), 0) << k;
    // This menu stays disabled until the plan has been viewed.
    EXPECT_FALSE(window.mnu_Wyprosi.enabled());
}

TEST_F(StartTest, MenusOfTheLessonAndTasksWindows) {
    Vesno& lesson = program.vesno();
    EXPECT_EQ(lesson.Izhod.caption(), "Изход");
    EXPECT_EQ(lesson.mnu_Sydyrv_plan.caption(), "Информация за урока");
    EXPECT_EQ(lesson.Sydyrv_pla.lbound(), 1);
    EXPECT_EQ(lesson.Sydyrv_pla.ubound(), 9);
    EXPECT_EQ(lesson.Sydyrv_pla[2].caption(), "Използвана литература & Internet site");
    EXPECT_EQ(lesson.awtori[3].caption(), "За програмата");
    Vesno_n& tasks = program.vesno_n();
    EXPECT_EQ(tasks.mnu_All_zadachi.caption(), "Допълнително");
    EXPECT_FALSE(tasks.mnu_ZapReshen[1].visible());
    EXPECT_TRUE(tasks.mnu_ZapReshen[2].visible());
    EXPECT_FALSE(tasks.mnu_ZapReshen[3].visible());
}

TEST_F(StartTest, DriveRuleDecidesWhetherAnswersCanBeSaved) {
    const struct {
        DriveType drive;
        bool saving;
    } cases[] = {{DriveType::Unknown, false}, {DriveType::Removable, true},
                 {DriveType::Fixed, true},    {DriveType::Network, false},
                 {DriveType::CdRom, false},   {DriveType::RamDisk, false}};
    // Only removable and fixed drives allow saving answers.
    for (const auto& c : cases) {
        // The drive is set before the new Program loads its windows, so the rule is applied during
        // that load.
        setDrive(c.drive);
        Program fresh;
        fresh.vesno();
        EXPECT_EQ(fresh.vesno_n().zap_resheshenie.enabled(), c.saving) << int(c.drive);
    }
}

TEST_F(StartTest, TheTasksWindowMakesTheFocusViewAndTheViewerBeforeTheConfigurationIsRead) {
    // No configuration file: message 1 is asked while the configuration is read.
    std::vector<bool> madeWhenAsked;
    double focusSize = 0;
    // The handler records which windows exist at the moment the question about the missing
    // configuration is asked.
    message_box::setHandler([&](const message_box::Request&) {
        madeWhenAsked = {program.hasVesno_n(), program.hasVesno_Zad(), program.hasVesno_Glos()};
        if (program.hasVesno_Zad())
            focusSize = program.vesno_zad().Obsho_Pole.fontSize();
        return Answer::Ok;
    });
    program.vesno();
    EXPECT_EQ(madeWhenAsked, (std::vector<bool>{true, true, true}));
    // The focus view's font size must already be 10 at that moment.
    EXPECT_EQ(focusSize, 10) << "the focus view's own load step ran";
    EXPECT_TRUE(program.hasVesno_Zad());
}

TEST_F(StartTest, WindowsAreCreatedOnFirstUseAndUnloadedViewersComeBackFresh) {
    EXPECT_FALSE(program.hasVesno_Dis());
    program.vesno();
    // Loading the lesson window also creates Vesno_Dis.
    EXPECT_TRUE(program.hasVesno_Dis());
    Vesno_Zad& first = program.vesno_zad();
    first.List_font.setList(0, "changed");
    // After unloading, the next access builds a new Vesno_Zad, so the changed entry is back to
    // "10".
    program.unloadVesno_Zad();
    EXPECT_FALSE(program.hasVesno_Zad());
    EXPECT_EQ(program.vesno_zad().List_font.list(0), "10");
}

TEST_F(StartTest, StartBuildsNoWidgetForHiddenTablesAndDecodesNoPicture) {
    program.vesno();
    ASSERT_TRUE(program.hasVesno_Gra());
    const Vesno_Gra& gra = program.vesno_gra();
    std::vector<const Control*> hidden;
    // The lambda gathers every control of a control array, so the whole array can be checked.
    auto collect = [&hidden](const auto& array) {
        array.forEach([&hidden](int, const Control& c) { hidden.push_back(&c); });
    };
    collect(program.vesno_dis().Plan_Vesno);
    collect(program.vesno_dis().Podtochki);
    collect(program.vesno_dis().Dopyln_M);
    collect(gra.Spi_GR);
    collect(program.vesno_glos().Glos);
    collect(program.vesno_glos().glos_All);
    collect(program.vesno_zad().Uslowie_L);
    collect(program.vesno_zad().Redowe_L);
    for (int i = 1; i <= 3; ++i)
        hidden.push_back(&program.vesno().List_Ve[i]);
    for (int i = 2; i <= 4; ++i)
        hidden.push_back(&program.vesno_n().List_Vn[i]);
    for (const Control* c : hidden)
        EXPECT_EQ(c->widget(), nullptr);
    // The count guards against the collection coming back nearly empty and passing trivially.
    EXPECT_GT(hidden.size(), 90u);

    int pictures = 0;
    for (int n = 1; n <= 15; ++n) {
        EXPECT_EQ(gra.Grafika_G[n].widget(), nullptr) << n;
        // Of the 15 picture slots, 11 have a picture. Each has its size from the image header but
        // is not yet decoded.
        if (const Picture& p = gra.Grafika_G[n].picture()) {
            ++pictures;
            EXPECT_FALSE(p->isDecoded()) << n;
            EXPECT_GT(gra.Grafika_G[n].width(), 0) << n << ": sized from the image header";
        }
    }
    EXPECT_EQ(pictures, 11);
}

// The lesson is loaded with switch 12 on, so a summary can be written. Questions from loading are
// forgotten, so each test counts only the questions asked on exit.
class ExitTest : public LessonFixture {
  protected:
    ExitTest() {
        program.vesno();
        setSwitch(12, true);
        messages.forget();
    }
    // List_Vn[3] holds the answer text for each task, indexed by task number.
    void setAnswer(int task, const QString& text) {
        program.vesno_n().List_Vn[3].setList(task, text);
    }
    QString summary(const QString& name = Vesno::kSummaryNamePlain) {
        // The summary is read back as windows-1251.
        return QStringDecoder("windows-1251").decode(readFile(name));
    }
};

TEST_F(ExitTest, AnsweringNoChangesNothing) {
    setAnswer(3, "отговор по задача");
    messages.answer(Answer::No);
    program.vesno().Izhod_Click();
    EXPECT_FALSE(program.hasEnded());
    EXPECT_FALSE(QFile::exists(pathOf(Vesno::kSummaryNamePlain)));
    ASSERT_EQ(messages.asked().size(), 1u);
    EXPECT_EQ(messages.asked().front().text, "Желаете ли изход от урока?");
    // Answering "No" leaves the lesson running with its timer on.
    EXPECT_TRUE(program.vesno().Timer1.enabled());
}

TEST_F(ExitTest, AnsweringYesWritesTheSummaryAndEnds) {
    setAnswer(1, "12345");           // five characters: not listed
    setAnswer(3, "123456");          // six: listed
    setAnswer(12, "ред 1\r\nред 2"); // a text with a line break spans two lines
    messages.answer(Answer::Yes);
    program.vesno().Izhod_Click();
    EXPECT_TRUE(program.hasEnded());
    EXPECT_FALSE(program.vesno().Timer1.enabled());
    // Each listed task appears as "Задача  " followed by its number and the answer, with no
    // separator. Lines end in CR LF.
    EXPECT_EQ(summary(), "Има въведен текст по следните задачи:\r\n"
                         "Задача  3123456\r\n"
                         "Задача  12ред 1\r\nред 2\r\n");
    const QByteArray bytes = readFile(Vesno::kSummaryNamePlain);
    EXPECT_TRUE(bytes.startsWith("\xc8\xec\xe0 ")) << "Windows-1251";
    // A line break inside an answer must not come out doubled.
    EXPECT_FALSE(bytes.contains("\n\n"));
}

TEST_F(ExitTest, NoLongAnswersLeaveOnlyTheFirstLine) {
    messages.answer(Answer::Yes);
    program.vesno().Izhod_Click();
    EXPECT_EQ(summary(), "Има въведен текст по следните задачи:\r\n");
}

TEST_F(ExitTest, SwitchThirtyOneChoosesTheName) {
    setSwitch(31, true);
    messages.answer(Answer::Yes);
    program.vesno().Izhod_Click();
    // With switch 31 on, only the other summary name is used.
    EXPECT_TRUE(QFile::exists(pathOf(Vesno::kSummaryNameScrambled)));
    EXPECT_FALSE(QFile::exists(pathOf(Vesno::kSummaryNamePlain)));
}

TEST_F(ExitTest, NothingIsWrittenWithSwitchTwelveOffOrOnAnotherDrive) {
    const struct {
        bool switch12;
        DriveType drive;
    } cases[] = {{false, DriveType::Fixed},
                 {true, DriveType::Unknown},
                 {true, DriveType::Network},
                 {true, DriveType::CdRom},
                 {true, DriveType::RamDisk}};
    for (const auto& c : cases) {
        Program fresh;
        // Here the drive is set after the lesson window has loaded.
        fresh.vesno();
        setDrive(c.drive);
        // Row 12 of List_Vn[4] sets switch 12 directly for this Program.
        fresh.vesno_n().List_Vn[4].setList(12, c.switch12 ? "1" : "0");
        fresh.vesno_n().List_Vn[3].setList(1, "дълъг отговор");
        messages.answer(Answer::Yes);
        fresh.vesno().Izhod_Click();
        EXPECT_TRUE(fresh.hasEnded());
        // In every case the lesson still ends, but the folder stays empty.
        EXPECT_TRUE(QDir(folder()).isEmpty()) << c.switch12 << " " << int(c.drive);
    }
}

TEST_F(ExitTest, ASummaryThatCannotBeWrittenIsReportedByNameAndTheLessonEnds) {
    // A folder in the way of the summary makes the write fail, even for root.
    ASSERT_TRUE(QDir(folder()).mkdir(Vesno::kSummaryNamePlain));
    setAnswer(2, "отговор по задача 2");
    messages.answer(Answer::Yes);
    program.vesno().Izhod_Click();
    // Two messages are asked: the exit question, then a critical report naming the file that could
    // not be written.
    ASSERT_EQ(messages.asked().size(), 2u);
    const message_box::Request& report = messages.asked()[1];
    EXPECT_TRUE(report.text.contains(Vesno::kSummaryNamePlain)) << report.text.toStdString();
    EXPECT_EQ(report.style.icon, message_box::Icon::Critical);
    EXPECT_TRUE(program.hasEnded());
}

TEST_F(ExitTest, TheCloseBoxAsksTheExitQuestion) {
    Vesno& window = program.vesno();
    window.show();
    messages.answer(Answer::No);
    // "No" keeps the window open. "Yes" ends the lesson and writes the summary, as Izhod_Click
    // does.
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(program.hasEnded());
    messages.answer(Answer::Yes);
    window.close();
    EXPECT_TRUE(program.hasEnded());
    EXPECT_TRUE(QFile::exists(pathOf(Vesno::kSummaryNamePlain)));
    EXPECT_EQ(messages.asked().size(), 2u);
}

} // namespace
