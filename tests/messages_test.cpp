// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/messages.h"
#include "lesson_window/vesno.h"
#include "tasks_window/vesno_n.h"
#include "tests/support/lesson_fixture.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

using message_box::Answer;
using message_box::Buttons;
using message_box::Icon;

// One expected message box: the catalogue and code that select it, its text lines, its buttons and
// icon, and the index of its default button.
struct Expected {
    messages::Catalogue catalogue;
    int code;
    QStringList lines;
    Buttons buttons;
    Icon icon;
    int defaultButton;
};

// The table is compared exactly, so trailing and doubled blanks inside the lines matter. Code 6 is
// the only row whose default button is 0. In the YesNo rows, default 1 is the No button, as the
// Enter test below shows for code 2.
const Expected kCatalogues[] = {
    {messages::Catalogue::LessonWindow,
     1,
     {"1", "Липсва съответстващ конфигурационен файл  ",
      "Моля, копирайте изпълнимия и коректния конфигурационен файл",
      "в основната директория на урока "},
     Buttons::Ok,
     Icon::Critical,
     1},
    {messages::Catalogue::LessonWindow,
     2,
     {"Желаете ли изход от урока?"},
     Buttons::YesNo,
     Icon::None,
     1},
    {messages::Catalogue::LessonWindow,
     3,
     {"3", "Използваният конфигурационния файл е некоректен!",
      "Кодът на несъответствие е: ", "Моля, минете през режим Настройка."},
     Buttons::Ok,
     Icon::Critical,
     1},
    {messages::Catalogue::LessonWindow,
     6,
     {"Моля, бъдете търпеливи до завършване на ", "записа от въведените отговори!",
      "Щракнете клавиша Ok за начало на процеса"},
     Buttons::Ok,
     Icon::Critical,
     0},
    {messages::Catalogue::LessonWindow,
     8,
     {"Да премина ли към следващия въпрос?"},
     Buttons::YesNo,
     Icon::None,
     1},
    {messages::Catalogue::LessonWindow,
     27,
     {"27", "Нужно е да аргументирате отговора си като напишете",
      "в текстовото поле кратък текст за обяснение.", "Липсата на доводи ще намали оценката Ви!"},
     Buttons::Ok,
     Icon::None,
     1},
    {messages::Catalogue::TasksWindow,
     2,
     {"Да премина ли към друга задача?"},
     Buttons::YesNo,
     Icon::None,
     1},
    {messages::Catalogue::TasksWindow,
     3,
     {"Задачата е с повишена трудност! ", "Смятате ли, че ще се справите?"},
     Buttons::YesNo,
     Icon::None,
     1},
};

class MessagesTest : public LessonFixture {
  protected:
    // LessonWindow codes go through vesno().Greska_Otgowor1 and every other catalogue goes through
    // vesno_n().Greska_Otgowor2. This lets one table drive both windows.
    message_box::Answer ask(messages::Catalogue catalogue, quint8 code) {
        return catalogue == messages::Catalogue::LessonWindow
                   ? program.vesno().Greska_Otgowor1(code)
                   : program.vesno_n().Greska_Otgowor2(code);
    }
};

TEST_F(MessagesTest, EveryMessageShowsItsTextButtonsAndDefault) {
    program.vesno();
    for (const Expected& e : kCatalogues) {
        SCOPED_TRACE(e.code);
        // Clears the boxes recorded so far, so that asked() holds only this code's box. Its size
        // of 1 shows that each code opens exactly one box.
        messages.forget();
        ask(e.catalogue, static_cast<quint8>(e.code));
        ASSERT_EQ(messages.asked().size(), 1u);
        const message_box::Request& box = messages.asked().front();
        EXPECT_EQ(box.title, "Електронен урок");
        // The lines are joined with CRLF. A one-line message such as code 2 therefore has no
        // separator at all.
        EXPECT_EQ(box.text, e.lines.join("\r\n"));
        EXPECT_EQ(box.style.buttons, e.buttons);
        EXPECT_EQ(box.style.icon, e.icon);
        EXPECT_EQ(box.style.defaultButton, e.defaultButton);
    }
}

// Yes comes back only when a YesNo box is answered Yes. An Ok box answered Ok comes back as No, so
// a caller cannot mistake acknowledging an error for agreeing.
TEST_F(MessagesTest, OnlyTheYesButtonAnswersYes) {
    program.vesno();
    for (const Expected& e : kCatalogues) {
        SCOPED_TRACE(e.code);
        if (e.buttons == Buttons::YesNo) {
            messages.answer(Answer::Yes);
            EXPECT_EQ(ask(e.catalogue, static_cast<quint8>(e.code)), message_box::Answer::Yes);
            messages.answer(Answer::No);
            EXPECT_EQ(ask(e.catalogue, static_cast<quint8>(e.code)), message_box::Answer::No);
        } else {
            messages.answer(Answer::Ok);
            EXPECT_EQ(ask(e.catalogue, static_cast<quint8>(e.code)), message_box::Answer::No);
        }
    }
}

// Codes missing from a catalogue still show exactly one box: empty, with Ok, no icon, and answered
// No. 0 and 255 are the quint8 edges. 4 is a gap in LessonWindow. 27 exists only in LessonWindow
// and 1 in neither catalogue.
TEST_F(MessagesTest, AnUnknownCodeShowsAnEmptyOkBoxAndAnswersNo) {
    program.vesno();
    const struct {
        messages::Catalogue catalogue;
        quint8 code;
    } unknown[] = {{messages::Catalogue::LessonWindow, 0},
                   {messages::Catalogue::LessonWindow, 4},
                   {messages::Catalogue::LessonWindow, 255},
                   {messages::Catalogue::TasksWindow, 1},
                   {messages::Catalogue::TasksWindow, 27}};
    for (const auto& u : unknown) {
        messages.forget();
        EXPECT_EQ(ask(u.catalogue, u.code), message_box::Answer::No) << int(u.code);
        ASSERT_EQ(messages.asked().size(), 1u);
        EXPECT_TRUE(messages.asked().front().text.isEmpty());
        EXPECT_EQ(messages.asked().front().style.buttons, Buttons::Ok);
        EXPECT_EQ(messages.asked().front().style.icon, Icon::None);
    }
}

// The real box: Enter on the exit question presses its default button, No.
TEST(RealMessageBox, EnterOnTheExitQuestionAnswersNo) {
    // messages::ask blocks inside the modal box. The zero-delay timer therefore fires within the
    // box's own event loop, and only then can the box be found and sent the Return key.
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), "Електронен урок");
        EXPECT_EQ(box->text(), "Желаете ли изход от урока?");
        EXPECT_EQ(box->buttons().size(), 2);
        QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_EQ(messages::ask(messages::Catalogue::LessonWindow, 2), message_box::Answer::No);
}

// The invalid-configuration box has one button and a critical icon. Pressing it with Enter still
// answers No, the same as the recorded Ok answer above.
TEST(RealMessageBox, EnterOnAnOkBoxAnswersNo) {
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        EXPECT_EQ(box->buttons().size(), 1);
        QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_EQ(messages::ask(messages::Catalogue::LessonWindow, 3), message_box::Answer::No);
}

// The question with three answers: Enter saves, Escape (or the close box) cancels.
TEST(RealMessageBox, TheThreeAnswersAreBulgarianAndEscapeCancels) {
    // In the three-button question Return answers Yes, so Yes is its default, and Escape answers
    // Cancel.
    const struct {
        Qt::Key key;
        message_box::Answer answer;
    } cases[] = {{Qt::Key_Return, message_box::Answer::Yes},
                 {Qt::Key_Escape, message_box::Answer::Cancel}};
    for (const auto& c : cases) {
        // The button texts are captured by reference from inside the running box. They are sorted
        // before the comparison, so the test does not depend on the order of the buttons. "&"
        // marks the mnemonic letter of Да and Не, and Отказ has none.
        QStringList buttons;
        QTimer::singleShot(0, [&buttons, key = c.key] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            for (QAbstractButton* button : box->buttons())
                buttons << button->text();
            QTest::keyClick(box, key);
        });
        EXPECT_EQ(message_box::show("Настройка на урок", "Запазване на промените?",
                                    message_box::kYesNoCancel),
                  c.answer);
        buttons.sort();
        EXPECT_EQ(buttons, QStringList({"&Да", "&Не", "Отказ"}));
    }
}

} // namespace
