#include "ui/clipboard.h"
#include "ui/control_array.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/list_box.h"
#include "ui/menu_item.h"
#include "ui/message_box.h"
#include "ui/picture_box.h"
#include "ui/text_box.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class ListBoxTest : public testing::Test {
  protected:
    ListBoxTest() : list(form.surface()) {
        list.move(100, 100, 3000, 1500);
        list.setItems({"a", "b", "c"});
        list.onClick = [this] { clicks.push_back(list.listIndex()); };
    }
    Form form{"test", 6000, 4000, 0};
    ListBox list;
    std::vector<int> clicks;
};

TEST_F(ListBoxTest, SettingADifferentIndexRunsTheClickBeforeTheSetterReturns) {
    list.setListIndex(1);
    ASSERT_EQ(clicks, std::vector<int>{1});
    list.setListIndex(2);
    EXPECT_EQ(clicks, (std::vector<int>{1, 2}));
}

TEST_F(ListBoxTest, SettingTheSameIndexOrNoneRunsNoClick) {
    list.setListIndex(1);
    list.setListIndex(1);
    list.setListIndex(-1);
    EXPECT_EQ(clicks, std::vector<int>{1});
    EXPECT_EQ(list.listIndex(), -1);
}

TEST_F(ListBoxTest, ClickHandlerSettingTheIndexAgainRunsItselfOnce) {
    // A handler that moves the selection back, as a refused task change does.
    list.onClick = [this] {
        clicks.push_back(list.listIndex());
        if (list.listIndex() == 2)
            list.setListIndex(0);
    };
    list.setListIndex(2);
    EXPECT_EQ(clicks, (std::vector<int>{2, 0}));
    EXPECT_EQ(list.listIndex(), 0);
}

TEST_F(ListBoxTest, RowsPastEitherEndAreEmpty) {
    for (int i : {-1, 3, 99})
        EXPECT_EQ(list.list(i), QString()) << i;
    EXPECT_EQ(list.list(2), "c");
}

TEST_F(ListBoxTest, RemovingTheSelectedRowSelectsNothingAndRunsNoClick) {
    list.setListIndex(1);
    list.removeItem(1);
    EXPECT_EQ(list.listIndex(), -1);
    EXPECT_EQ(list.items(), (QStringList{"a", "c"}));
    EXPECT_EQ(clicks, std::vector<int>{1});
}

TEST_F(ListBoxTest, AMouseClickRunsTheClickAlsoOnTheSelectedRow) {
    form.show();
    auto* widget = static_cast<QListWidget*>(list.widget());
    const QPoint onRowB = widget->visualItemRect(widget->item(1)).center();
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, onRowB);
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, onRowB);
    EXPECT_EQ(clicks, (std::vector<int>{1, 1}));
}

TEST_F(ListBoxTest, FocusAloneSelectsNothing) {
    form.show();
    list.widget()->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(list.listIndex(), -1);
    EXPECT_TRUE(clicks.empty());
}

TEST(SortedListBox, KeepsPlainTextOrderWithBlanksFirst) {
    Form form("test", 6000, 4000, 0);
    ListBox list(form.surface(), ListBox::Order::Sorted);
    for (const char* row : {"003 c", "001 a", "                     header", "002 b", "001 a"})
        list.addItem(row);
    EXPECT_EQ(list.items(),
              (QStringList{"                     header", "001 a", "001 a", "002 b", "003 c"}));
}

TEST(TextBox, HoldsCrLfLineBreaksWhateverItWasGiven) {
    Form form("test", 6000, 4000, 0);
    TextBox box(form.surface());
    const struct {
        QString given;
        QString held;
    } cases[] = {
        {"a\r\nb", "a\r\nb"},
        {"a\nb", "a\r\nb"},
        {"\r\nx\r\n", "\r\nx\r\n"},
        {"", ""},
    };
    for (const auto& c : cases) {
        box.setText(c.given);
        EXPECT_EQ(box.text(), c.held) << c.given.toStdString();
    }
    box.setText("ab");
    auto* edit = static_cast<QPlainTextEdit*>(box.widget());
    edit->moveCursor(QTextCursor::End);
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClicks(edit, "c");
    EXPECT_EQ(box.text(), "ab\r\nc");
    EXPECT_EQ(box.text().size(), 5);
}

TEST(PictureBox, PicturesCompareByIdentity) {
    Form form("test", 6000, 4000, 0);
    PictureBox a(form.surface()), b(form.surface()), c(form.surface());
    EXPECT_TRUE(a.showsSamePictureAs(b)) << "two empty boxes";
    QPixmap pixels(10, 10);
    const Picture shared = std::make_shared<const QPixmap>(pixels);
    a.setPicture(shared);
    EXPECT_FALSE(a.showsSamePictureAs(b)) << "one empty box";
    b.setPicture(shared);
    c.setPicture(std::make_shared<const QPixmap>(pixels));
    EXPECT_TRUE(a.showsSamePictureAs(b));
    EXPECT_FALSE(a.showsSamePictureAs(c)) << "equal pixels, another picture";
}

TEST(PictureBox, AHolderTakesTheSizeOfItsPictureInTwips) {
    Form form("test", 6000, 4000, 0);
    PictureBox holder(form.surface(), PictureBox::Sizing::FitPicture);
    holder.setPicture(std::make_shared<const QPixmap>(181, 194));
    EXPECT_EQ(holder.width(), 181 * 15);
    EXPECT_EQ(holder.height(), 194 * 15);
}

TEST(Geometry, KeepsTwipsAndPlacesWidgetsAtFifteenTwipsAPixel) {
    Form form("test", 11880, 8190, 0);
    TextBox box(form.surface());
    box.move(1845, 2505, 9360, 4305);
    EXPECT_EQ(box.left(), 1845);
    EXPECT_EQ(box.top(), 2505);
    EXPECT_EQ(box.width(), 9360);
    EXPECT_EQ(box.height(), 4305);
    EXPECT_EQ(box.widget()->geometry(), QRect(123, 167, 624, 287));
    EXPECT_EQ(form.innerWidth(), 11880);
    EXPECT_EQ(form.innerHeight(), 8190);
}

TEST(ControlArray, IndicesNeedNotStartAtZero) {
    Form form("test", 6000, 4000, 0);
    ControlArray<TextBox> boxes;
    for (int i = 1; i <= 3; ++i)
        boxes.add(i, form.surface()).setText(QString::number(i));
    EXPECT_EQ(boxes.lbound(), 1);
    EXPECT_EQ(boxes.ubound(), 3);
    EXPECT_EQ(boxes[3].text(), "3");
    EXPECT_FALSE(boxes.contains(0));
    EXPECT_THROW(boxes[0], std::out_of_range);
}

TEST(MenuItem, ADisabledOrHiddenItemDoesNothing) {
    Form form("test", 6000, 4000, 0);
    MenuItem top(form.menus(), "Меню");
    MenuItem sub(top, "Точка");
    int runs = 0;
    sub.onClick = [&] { ++runs; };
    EXPECT_TRUE(top.hasSubmenu());
    sub.click();
    sub.setEnabled(false);
    sub.click();
    sub.setEnabled(true);
    sub.setVisible(false);
    sub.click();
    EXPECT_EQ(runs, 1);
}

TEST(MessageBoxStyle, TheFourStyleValuesOfTheLesson) {
    using message_box::Buttons;
    using message_box::Icon;
    const struct {
        int value;
        Buttons buttons;
        Icon icon;
        int defaultButton;
    } cases[] = {
        {16, Buttons::Ok, Icon::Critical, 0}, {256, Buttons::Ok, Icon::None, 1},
        {260, Buttons::YesNo, Icon::None, 1}, {272, Buttons::Ok, Icon::Critical, 1},
        {0, Buttons::Ok, Icon::None, 0},
    };
    for (const auto& c : cases) {
        const auto style = message_box::Style::fromValue(c.value);
        EXPECT_EQ(style.buttons, c.buttons) << c.value;
        EXPECT_EQ(style.icon, c.icon) << c.value;
        EXPECT_EQ(style.defaultButton, c.defaultButton) << c.value;
    }
}

TEST(Geometry, AFixedSizeFollowsEveryMoveAndANewTextLaysNothingOut) {
    QWidget surface;
    Label label(&surface);
    surface.show();
    label.move(0, 0, 1500, 300);
    label.setSizeFixed(true);
    label.move(150, 150, 3000, 450);
    EXPECT_EQ(label.widget()->size(), QSize(200, 30));
    EXPECT_EQ(label.widget()->minimumSize(), label.widget()->maximumSize());

    // A new caption on a fixed-size label asks its parent for no new layout.
    int layoutRequests = 0;
    struct Counter : QObject {
        int* count;
        explicit Counter(int* c) : count(c) {}
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::LayoutRequest)
                ++*count;
            return false;
        }
    } counter(&layoutRequests);
    QCoreApplication::sendPostedEvents();
    surface.installEventFilter(&counter);
    label.setCaption("12345");
    label.setCaption("1234567890 1234567890");
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(layoutRequests, 0);

    label.setSizeFixed(false);
    label.move(0, 0, 1500, 300);
    EXPECT_EQ(label.widget()->size(), QSize(100, 20));
}

TEST(Clipboard, EmptyingRemovesWhatAnyoneCopied) {
    QGuiApplication::clipboard()->setText("copied");
    ASSERT_EQ(QGuiApplication::clipboard()->text(), "copied");
    clipboard::empty();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
}

} // namespace
