// SPDX-License-Identifier: GPL-3.0-or-later
// The "Запис" commands: the task's file in Windows-1251 with CR LF, replaced whole or
// not at all.
#include "lesson_window/vesno_gra.h"
#include "platform/text_file.h"
#include "tests/support/tasks_window_fixture.h"

#include <QDir>
#include <QFile>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using message_box::Answer;

QByteArray cp1251(const QString& text) { return text_file::toWindows1251(text); }

class AnswerFiles : public TasksWindow {
  protected:
    // The lesson with every switch on, the save with condition offered.
    Vesno_n& openForSaving() { return open(ConfigurationBuilder().setSwitch(25, false)); }
    QString lessonCode() { return program.vesno_gra().Spi_GR[2].list(0); }
};

TEST_F(AnswerFiles, FileNameCarriesTheTaskInTwoDigits) {
    Vesno_n& window = openForSaving();
    window.mnu_All_zadachi_Click();
    const struct {
        int position;
        const char* suffix;
    } cases[] = {{2, "_03.TXT"}, {11, "_12.TXT"}, {0, "_01.TXT"}, {9, "_10.TXT"}, {-1, "_00.TXT"}};
    for (const auto& c : cases) {
        choose(c.position, {Answer::Yes});
        window.MakeAnswerFileName();
        EXPECT_EQ(window.answerFileName(), lessonCode() + QString::fromUtf8(c.suffix))
            << "position " << c.position;
    }
}

TEST_F(AnswerFiles, EachModeWritesItsPartsByteForByte) {
    Vesno_n& window = openForSaving();
    choose(2, {Answer::Yes}); // task 3
    messages.forget();
    window.Text_Vn[0].setText("Отговор\r\nвтори ред");
    window.Text_Vn[3].setText("\r\nрешение на автора");
    const QString condition = window.Text_Vn[2].text();
    ASSERT_FALSE(condition.endsWith("\n"));
    const QString name = lessonCode() + "_03.TXT";

    const struct {
        int mode;
        QByteArray bytes;
    } cases[] = {
        // The authors' solution first, while there is no answer of the student's to lose.
        {3, cp1251("\r\nрешение на автора")},
        {2, cp1251("Отговор\r\nвтори ред")},
        // Task 3's condition ends on a row without a line break: the label starts a new line.
        {1, cp1251("Условие на задачата:\r\n" + condition +
                   "\r\nПредставено решение:\r\nОтговор\r\nвтори ред")},
    };
    for (const auto& c : cases) {
        window.mnu_ZapReshen_Click(c.mode);
        EXPECT_EQ(readFile(name), c.bytes) << "mode " << c.mode;
    }
    // Mode 1 opens with the label line and the condition's leading line break.
    EXPECT_TRUE(readFile(name).startsWith(cp1251("Условие на задачата:\r\n\r\n")))
        << readFile(name).left(60).toHex().toStdString();
    EXPECT_FALSE(readFile(name).endsWith("\r\n"));
    EXPECT_EQ(QDir(folder()).entryList({"*.TXT"}), QStringList({name})) << "one file per task";
    EXPECT_TRUE(messages.asked().empty()) << "nothing to tell when every character fits";
}

TEST_F(AnswerFiles, TheAnswerLabelStartsALineOfItsOwn) {
    Vesno_n& window = openForSaving();
    window.Text_Vn[0].setText("отговор");
    const QString name = lessonCode() + "_01.TXT";
    const struct {
        const char* condition;
        const char* written;
    } cases[] = {
        // A last row without a line break gets one before the label.
        {"\r\nВход: два реда.\r\nИзход A B.",
         "Условие на задачата:\r\n\r\nВход: два реда.\r\nИзход A B.\r\nПредставено "
         "решение:\r\nотговор"},
        // One that ends its line is followed at once, as the lesson writes it.
        {"\r\nВход: два реда.\r\n",
         "Условие на задачата:\r\n\r\nВход: два реда.\r\nПредставено решение:\r\nотговор"},
        {"", "Условие на задачата:\r\nПредставено решение:\r\nотговор"},
    };
    for (const auto& c : cases) {
        window.Text_Vn[2].setText(QString::fromUtf8(c.condition));
        window.mnu_ZapReshen_Click(1);
        EXPECT_EQ(readFile(name), cp1251(QString::fromUtf8(c.written))) << c.condition;
    }
}

TEST_F(AnswerFiles, TheAuthorsSolutionReplacesAnAnswerOnlyAfterYes) {
    Vesno_n& window = openForSaving();
    const QString name = lessonCode() + "_01.TXT";
    const QString solution = "\r\nрешение на автора";
    window.Text_Vn[3].setText(solution);
    window.Text_Vn[0].setText("моят отговор");
    window.mnu_ZapReshen_Click(2);
    messages.forget();

    // Enter takes the default, "Не": the student's file stays as it was.
    window.mnu_ZapReshen_Click(3);
    ASSERT_EQ(messages.asked().size(), 1u);
    const message_box::Request& question = messages.asked()[0];
    EXPECT_EQ(question.title, "Електронен урок");
    EXPECT_TRUE(question.text.contains("„" + name + "“")) << question.text.toStdString();
    EXPECT_TRUE(question.text.contains("решението на автора")) << question.text.toStdString();
    EXPECT_EQ(question.style.buttons, message_box::Buttons::YesNo);
    EXPECT_EQ(question.style.defaultButton, 1) << "the default is Не";
    EXPECT_EQ(readFile(name), cp1251("моят отговор"));

    messages.answer(Answer::No);
    window.mnu_ZapReshen_Click(3);
    EXPECT_EQ(readFile(name), cp1251("моят отговор"));

    messages.answer(Answer::Yes);
    window.mnu_ZapReshen_Click(3);
    EXPECT_EQ(readFile(name), cp1251(solution));
    EXPECT_EQ(messages.asked().size(), 3u);

    // The file holds the solution now: saving it again loses nothing and asks nothing;
    // neither does a save with the condition, which is the student's own.
    window.mnu_ZapReshen_Click(3);
    window.mnu_ZapReshen_Click(1);
    EXPECT_EQ(messages.asked().size(), 3u);
    EXPECT_TRUE(readFile(name).endsWith(cp1251("моят отговор")));
}

TEST_F(AnswerFiles, TheAuthorsSolutionAsksNothingWhereNoAnswerIsSaved) {
    Vesno_n& window = openForSaving();
    const QString name = lessonCode() + "_01.TXT";
    window.Text_Vn[3].setText("\r\nрешение");
    // No file, and a file of an empty answer: there is nothing to lose.
    for (const bool emptyAnswerSaved : {false, true}) {
        QFile::remove(pathOf(name));
        if (emptyAnswerSaved) {
            window.Text_Vn[0].setText("");
            window.mnu_ZapReshen_Click(2);
            ASSERT_TRUE(QFile::exists(pathOf(name)));
        }
        messages.forget();
        window.mnu_ZapReshen_Click(3);
        EXPECT_TRUE(messages.asked().empty()) << emptyAnswerSaved;
        EXPECT_EQ(readFile(name), cp1251("\r\nрешение")) << emptyAnswerSaved;
    }
}

TEST_F(AnswerFiles, AnEmptyAnswerGivesAnEmptyFile) {
    Vesno_n& window = openForSaving();
    window.Text_Vn[0].setText("");
    window.mnu_ZapReshen_Click(2);
    EXPECT_TRUE(QFile::exists(pathOf(lessonCode() + "_01.TXT")));
    EXPECT_EQ(QFile(pathOf(lessonCode() + "_01.TXT")).size(), 0);
}

TEST_F(AnswerFiles, SavingEnablesADisabledTaskList) {
    Vesno_n& window = open(ConfigurationBuilder().setSwitch(1, false));
    ASSERT_FALSE(window.List_Vn[1].enabled());
    window.mnu_ZapReshen_Click(2);
    EXPECT_TRUE(window.List_Vn[1].enabled());
}

TEST_F(AnswerFiles, TheMenuItemsSaveThroughTheirClicks) {
    Vesno_n& window = openForSaving();
    window.Text_Vn[0].setText("през менюто");
    window.mnu_ZapReshen[2].click();
    EXPECT_EQ(readFile(lessonCode() + "_01.TXT"), cp1251("през менюто"));
}

TEST_F(AnswerFiles, CharactersOutsideTheCodePageAreReplacedAndNamed) {
    Vesno_n& window = openForSaving();
    window.Text_Vn[0].setText("a ≠ b → c ≤ d 😀 ≠");
    window.mnu_ZapReshen_Click(2);
    EXPECT_EQ(readFile(lessonCode() + "_01.TXT"), QByteArray("a ? b ? c ? d ? ?"));
    ASSERT_EQ(messages.asked().size(), 1u);
    const QString told = messages.asked()[0].text;
    EXPECT_TRUE(told.contains(lessonCode() + "_01.TXT"));
    EXPECT_TRUE(told.endsWith("≠ → ≤ 😀")) << told.toStdString();
    EXPECT_EQ(window.Text_Vn[0].text(), "a ≠ b → c ≤ d 😀 ≠") << "the answer is not changed";
}

// While it lives, this process can open no further file, so a save fails at its start.
class NoFreeFileHandles {
  public:
    NoFreeFileHandles() {
        ::getrlimit(RLIMIT_NOFILE, &m_previous);
        const int lowestFree = ::open("/dev/null", O_RDONLY);
        ::close(lowestFree);
        rlimit limit = m_previous;
        limit.rlim_cur = static_cast<rlim_t>(lowestFree);
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
    ~NoFreeFileHandles() { ::setrlimit(RLIMIT_NOFILE, &m_previous); }

  private:
    rlimit m_previous{};
};

TEST_F(AnswerFiles, AFailedSaveKeepsTheOldFileAndTheAnswerAndSaysSo) {
    Vesno_n& window = openForSaving();
    const QString name = lessonCode() + "_01.TXT";
    window.Text_Vn[0].setText("кратък");
    window.mnu_ZapReshen_Click(2);
    ASSERT_EQ(readFile(name), cp1251("кратък"));

    window.Text_Vn[0].setText(QString(4000, QChar(u'ж')));
    {
        const NoFreeFileHandles exhausted;
        window.mnu_ZapReshen_Click(2);
    }
    EXPECT_EQ(readFile(name), cp1251("кратък"));
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden).filter(name).size(), 1)
        << "no half-written file is left beside it";
    ASSERT_EQ(messages.asked().size(), 1u);
    EXPECT_EQ(messages.asked()[0].style.icon, message_box::Icon::Critical);
    EXPECT_TRUE(messages.asked()[0].text.contains("„" + name + "“"));
    EXPECT_EQ(window.Text_Vn[0].text(), QString(4000, QChar(u'ж')));

    // The lesson goes on: the answer list and the next save are as before.
    choose(2, {Answer::Yes});
    EXPECT_EQ(window.List_Vn[3].list(1), QString(4000, QChar(u'ж')));
    choose(0, {Answer::Yes});
    window.mnu_ZapReshen_Click(2);
    EXPECT_EQ(readFile(name).size(), 4000);
}

TEST_F(AnswerFiles, ASaveIntoAMissingFolderIsReported) {
    Vesno_n& window = openForSaving();
    program.vesno_gra().Spi_GR[2].setList(0, "няма/папка");
    window.Text_Vn[0].setText("отговор");
    window.mnu_ZapReshen_Click(2);
    ASSERT_EQ(messages.asked().size(), 1u);
    EXPECT_TRUE(messages.asked()[0].text.contains("няма/папка_01.TXT"));
    EXPECT_EQ(window.Text_Vn[0].text(), "отговор");
}

} // namespace
