// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/clipboard.h"
#include "ui/control_array.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/list_box.h"
#include "ui/menu_item.h"
#include "ui/message_box.h"
#include "ui/picture_box.h"
#include "ui/text_box.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

// Both kinds of list, the one the student sees and the hidden data list, keep the same
// rows, selection and click rule.
enum class Backing { Widget, Data };

// A Widget list sits on the form's surface, while a Data list is built from HiddenData and has no
// widget. The sort order is passed on in both cases.
std::unique_ptr<ListBox> makeList(Backing backing, Form& form,
                                  ListBox::Order order = ListBox::Order::AsAdded) {
    if (backing == Backing::Widget)
        return std::make_unique<ListBox>(form.surface(), order);
    return std::make_unique<ListBox>(HiddenData(), order);
}

// Each TEST_P below runs once for each backing. Every run starts with rows a, b and c, and each
// onClick records the index that is selected when it runs.
class ListBoxTest : public testing::TestWithParam<Backing> {
  protected:
    // Members start in the order they are declared, form, then listHolder, then list. So
    // form.surface() already exists for makeList, and list can bind to the box that listHolder
    // owns.
    ListBoxTest() : listHolder(makeList(GetParam(), form)), list(*listHolder) {
        list.move(100, 100, 3000, 1500);
        list.setItems({"a", "b", "c"});
        list.onClick = [this] { clicks.push_back(list.listIndex()); };
    }
    Form form{"test", 6000, 4000, 0};
    std::unique_ptr<ListBox> listHolder;
    ListBox& list;
    std::vector<int> clicks;
};

// The name generator gives the two runs the suffixes Widget and Data in the test names.
INSTANTIATE_TEST_SUITE_P(Backings, ListBoxTest, testing::Values(Backing::Widget, Backing::Data),
                         [](const auto& info) {
                             return info.param == Backing::Widget ? "Widget" : "Data";
                         });

// The ASSERT right after setListIndex(1) shows that the handler has already run by the time the
// setter returns.
TEST_P(ListBoxTest, SettingADifferentIndexRunsTheClickBeforeTheSetterReturns) {
    list.setListIndex(1);
    ASSERT_EQ(clicks, std::vector<int>{1});
    list.setListIndex(2);
    EXPECT_EQ(clicks, (std::vector<int>{1, 2}));
}

// Setting 1 a second time changes nothing, and -1 clears the selection without a click. 3 is past
// the last row, 2, and after it the index is still -1, so only the first setting is recorded.
TEST_P(ListBoxTest, SettingTheSameIndexOrNoneRunsNoClick) {
    list.setListIndex(1);
    list.setListIndex(1);
    list.setListIndex(-1);
    list.setListIndex(3);
    EXPECT_EQ(clicks, std::vector<int>{1});
    EXPECT_EQ(list.listIndex(), -1);
}

// The nested setListIndex(0) runs the handler again inside the first run. That second run sees 0
// and sets nothing, so the record is exactly 2 and then 0.
TEST_P(ListBoxTest, ClickHandlerSettingTheIndexAgainRunsItselfOnce) {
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

// Reading -1, 3 or 99 gives an empty string, and setList on row 5 adds no row, so the count stays
// at 3.
TEST_P(ListBoxTest, RowsPastEitherEndAreEmpty) {
    for (int i : {-1, 3, 99})
        EXPECT_EQ(list.list(i), QString()) << i;
    EXPECT_EQ(list.list(2), "c");
    list.setList(5, "past the end");
    EXPECT_EQ(list.listCount(), 3);
}

// Removing the selected row b leaves no selection and runs no click. The only recorded click comes
// from the earlier setListIndex(1).
TEST_P(ListBoxTest, RemovingTheSelectedRowSelectsNothingAndRunsNoClick) {
    list.setListIndex(1);
    list.removeItem(1);
    EXPECT_EQ(list.listIndex(), -1);
    EXPECT_EQ(list.items(), (QStringList{"a", "c"}));
    EXPECT_EQ(clicks, std::vector<int>{1});
}

// The trace starts with b selected at row 1. Removing a moves b to row 0, adding d appends it as
// rows b, c, d, and removing row 2 takes d, so b is still selected at 0. clear leaves -1 and no
// rows, and none of these steps runs a click.
TEST_P(ListBoxTest, TheSelectionStaysOnItsRowWhenRowsComeAndGoAbove) {
    list.setListIndex(1);
    list.removeItem(0);
    EXPECT_EQ(list.listIndex(), 0);
    list.addItem("d");
    list.removeItem(2);
    EXPECT_EQ(list.listIndex(), 0);
    EXPECT_EQ(list.list(list.listIndex()), "b");
    list.clear();
    EXPECT_EQ(list.listIndex(), -1);
    EXPECT_EQ(list.listCount(), 0);
    EXPECT_EQ(clicks, std::vector<int>{1});
}

// In a sorted list holding b and d, d is selected at row 1. Adding a puts it at row 0 and pushes d
// to row 2, and the selection moves with d.
TEST_P(ListBoxTest, ASortedRowGoingInAboveMovesTheSelectionWithItsRow) {
    auto sortedHolder = makeList(GetParam(), form, ListBox::Order::Sorted);
    ListBox& sorted = *sortedHolder;
    sorted.setItems({"b", "d"});
    sorted.setListIndex(1);
    sorted.addItem("a");
    EXPECT_EQ(sorted.items(), (QStringList{"a", "b", "d"}));
    EXPECT_EQ(sorted.listIndex(), 2);
    EXPECT_EQ(sorted.list(sorted.listIndex()), "d");
}

// Only a real widget takes mouse and key input. Clicking the row that is already selected runs the
// click again, and the Down key moves the selection to row 2 and runs the click.
TEST(ListBoxWidget, AMouseClickRunsTheClickAlsoOnTheSelectedRow) {
    Form form("test", 6000, 4000, 0);
    ListBox list(form.surface());
    list.move(100, 100, 3000, 1500);
    list.setItems({"a", "b", "c"});
    std::vector<int> clicks;
    list.onClick = [&] { clicks.push_back(list.listIndex()); };
    form.show();
    auto* widget = static_cast<QListWidget*>(list.widget());
    // The centre of row 1's visual rectangle is in viewport coordinates, which is why the clicks
    // are sent to the viewport and not to the list widget itself.
    const QPoint onRowB = widget->visualItemRect(widget->item(1)).center();
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, onRowB);
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, onRowB);
    EXPECT_EQ(clicks, (std::vector<int>{1, 1}));
    QTest::keyClick(widget, Qt::Key_Down);
    EXPECT_EQ(list.listIndex(), 2);
    EXPECT_EQ(clicks, (std::vector<int>{1, 1, 2}));
}

// What a list widget shows as chosen: its current row and the rows it highlights.
std::pair<int, std::vector<int>> shownRows(const ListBox& list) {
    // The result is compared as a pair, so the rows are sorted to make the order in which
    // selectedItems lists them irrelevant.
    const auto* widget = static_cast<const QListWidget*>(list.widget());
    std::vector<int> highlighted;
    for (const QListWidgetItem* item : widget->selectedItems())
        highlighted.push_back(widget->row(item));
    std::sort(highlighted.begin(), highlighted.end());
    return {widget->currentRow(), highlighted};
}

// The handler sets the selection back to kept. Clicking b records 1 and then 2 from the nested
// set, and the widget must also show row 2 as both the current row and the only highlighted row.
TEST(ListBoxWidget, ARowSetBackByTheClickHandlerIsTheOneShownAfterAClickOrAKey) {
    Form form("test", 6000, 4000, 0);
    ListBox list(form.surface());
    list.move(100, 100, 3000, 1800);
    list.setItems({"a", "b", "c", "d"});
    list.setListIndex(2);
    // A refused change, as "Не" to a question: the handler goes back to `kept`.
    int kept = 2;
    std::vector<int> clicks;
    list.onClick = [&] {
        clicks.push_back(list.listIndex());
        if (list.listIndex() != kept)
            list.setListIndex(kept);
    };
    form.show();
    auto* widget = static_cast<QListWidget*>(list.widget());
    widget->setFocus();
    const auto clickRow = [&](int row) {
        QTest::mouseClick(widget->viewport(), Qt::LeftButton, {},
                          widget->visualItemRect(widget->item(row)).center());
    };
    // On row 2 and shown there means that row 2 is the current row and no other row is
    // highlighted.
    const std::pair<int, std::vector<int>> onKept = {2, {2}};

    clickRow(1);
    EXPECT_EQ(clicks, (std::vector<int>{1, 2}));
    EXPECT_EQ(list.listIndex(), 2);
    EXPECT_EQ(shownRows(list), onKept) << "a click on b";
    clickRow(3);
    EXPECT_EQ(shownRows(list), onKept) << "a click on d";
    // Each of these keys moves the current row, and the handler puts it back each time. The check
    // is that both the index and the widget's display stay on row 2.
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_End}) {
        QTest::keyClick(widget, key);
        EXPECT_EQ(list.listIndex(), 2) << key;
        EXPECT_EQ(shownRows(list), onKept) << key;
    }
    // Sent elsewhere than where it was: the first row, as a task list without a shown task.
    kept = 0;
    // With kept set to 0, a click on d is sent to row 0 and not back to where the selection was,
    // and the widget shows row 0.
    clickRow(3);
    EXPECT_EQ(list.listIndex(), 0);
    EXPECT_EQ(shownRows(list), (std::pair<int, std::vector<int>>{0, {0}}));
    // A handler that keeps the new row leaves the student's choice shown.
    kept = 1;
    // With kept set to 1, the click on b stands. The Up key would move to row 0, but the handler
    // sets it back to 1.
    clickRow(1);
    EXPECT_EQ(shownRows(list), (std::pair<int, std::vector<int>>{1, {1}}));
    QTest::keyClick(widget, Qt::Key_Up);
    EXPECT_EQ(list.listIndex(), 1);
    EXPECT_EQ(shownRows(list), (std::pair<int, std::vector<int>>{1, {1}}));
}

// The list has no current row when it gets focus. Processing the pending events must neither
// select a row nor run the click.
TEST(ListBoxWidget, FocusAloneSelectsNothing) {
    Form form("test", 6000, 4000, 0);
    ListBox list(form.surface());
    list.setItems({"a", "b", "c"});
    int clicks = 0;
    list.onClick = [&] { ++clicks; };
    form.show();
    list.widget()->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(list.listIndex(), -1);
    EXPECT_EQ(clicks, 0);
}

// Controls made from HiddenData have no widget and are not visible, yet every setter's value must
// be readable again afterwards.
TEST(HiddenDataControls, KeepEveryPropertyWithoutAWidget) {
    ListBox list{HiddenData()};
    TextBox box{HiddenData()};
    PictureBox holder{HiddenData()};
    for (Control* control : std::initializer_list<Control*>{&list, &box, &holder}) {
        EXPECT_EQ(control->widget(), nullptr);
        EXPECT_FALSE(control->visible());
        control->move(10, 20, 30, 40);
        control->setEnabled(false);
        control->setToolTip("tip");
        control->setBackColor(0x123456);
        control->setFontName("Arial");
        control->setFontSize(14);
        // The four numbers set were 10, 20, 30 and 40, so a sum of 100 needs all four to have been
        // kept.
        EXPECT_EQ(control->left() + control->top() + control->width() + control->height(), 100);
        EXPECT_FALSE(control->enabled());
        EXPECT_EQ(control->toolTip(), "tip");
        EXPECT_EQ(control->backColor(), 0x123456u);
        EXPECT_EQ(control->fontName(), "Arial");
        EXPECT_EQ(control->fontSize(), 14);
    }
    // setLocked belongs to TextBox alone, so it is checked outside the loop over Control pointers.
    box.setLocked(true);
    EXPECT_TRUE(box.locked());
}

// The order is plain text order, so the leading spaces of the header sort before the digits. The
// duplicate "001 a" is kept twice.
TEST(SortedListBox, KeepsPlainTextOrderWithBlanksFirst) {
    Form form("test", 6000, 4000, 0);
    ListBox list(form.surface(), ListBox::Order::Sorted);
    for (const char* row : {"003 c", "001 a", "                     header", "002 b", "001 a"})
        list.addItem(row);
    EXPECT_EQ(list.items(),
              (QStringList{"                     header", "001 a", "001 a", "002 b", "003 c"}));
}

// Every line break is held as CR LF. A lone LF or a lone CR becomes CR LF, and an existing CR LF
// is left alone, so "\n\r\n\r" becomes three CR LF pairs. The widget box and the data box must
// agree.
TEST(TextBox, HoldsCrLfLineBreaksWhateverItWasGiven) {
    Form form("test", 6000, 4000, 0);
    TextBox box(form.surface());
    TextBox data{HiddenData()};
    const struct {
        QString given;
        QString held;
    } cases[] = {
        {"a\r\nb", "a\r\nb"},       {"a\nb", "a\r\nb"},           {"a\rb", "a\r\nb"},
        {"\r\nx\r\n", "\r\nx\r\n"}, {"\n\r\n\r", "\r\n\r\n\r\n"}, {"", ""},
    };
    for (const auto& c : cases) {
        box.setText(c.given);
        data.setText(c.given);
        EXPECT_EQ(box.text(), c.held) << c.given.toStdString();
        EXPECT_EQ(data.text(), c.held) << "data: " << c.given.toStdString();
    }
    // Typing Return in the widget must store CR LF as well: "ab", then Return, then "c" is held as
    // the five characters a, b, CR, LF and c.
    box.setText("ab");
    auto* edit = static_cast<QPlainTextEdit*>(box.widget());
    edit->moveCursor(QTextCursor::End);
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClicks(edit, "c");
    EXPECT_EQ(box.text(), "ab\r\nc");
    EXPECT_EQ(box.text().size(), 5);
}

// Two empty boxes count as showing the same picture. Two boxes holding one shared pointer also
// match, but a separate PictureData made from equal pixels does not.
TEST(PictureBox, PicturesCompareByIdentity) {
    Form form("test", 6000, 4000, 0);
    PictureBox a(form.surface()), b(form.surface()), c(form.surface());
    EXPECT_TRUE(a.showsSamePictureAs(b)) << "two empty boxes";
    QPixmap pixels(10, 10);
    const Picture shared = std::make_shared<const PictureData>(pixels);
    a.setPicture(shared);
    EXPECT_FALSE(a.showsSamePictureAs(b)) << "one empty box";
    b.setPicture(shared);
    c.setPicture(std::make_shared<const PictureData>(pixels));
    EXPECT_TRUE(a.showsSamePictureAs(b));
    EXPECT_FALSE(a.showsSamePictureAs(c)) << "equal pixels, another picture";
}

// With FitPicture the holder takes its picture's size at 15 twips a pixel, so 181 by 194 pixels
// become 2715 by 2910 twips.
TEST(PictureBox, AHolderTakesTheSizeOfItsPictureInTwips) {
    Form form("test", 6000, 4000, 0);
    PictureBox holder(form.surface(), PictureBox::Sizing::FitPicture);
    holder.setPicture(std::make_shared<const PictureData>(QPixmap(181, 194)));
    EXPECT_EQ(holder.width(), 181 * 15);
    EXPECT_EQ(holder.height(), 194 * 15);
}

// Makes a red RGB32 image of the given size and saves it through a QBuffer into a byte array, in
// the named format.
QByteArray encodedImage(const char* format, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// The size is read from the encoded bytes, so 37 by 23 pixels give 555 by 345 twips while the
// picture stays undecoded. The picture is only decoded when grab paints the shown box, and a
// strong red at pixel (5, 5) shows that the image was drawn.
TEST(PictureBox, AnEncodedPictureIsMeasuredUndecodedAndDecodedWhenFirstPainted) {
    for (const char* format : {"JPEG", "PNG"}) {
        const Picture picture =
            std::make_shared<const PictureData>(encodedImage(format, QSize(37, 23)));
        PictureBox holder{HiddenData(), PictureBox::Sizing::FitPicture};
        holder.setPicture(picture);
        EXPECT_EQ(holder.width(), 37 * 15) << format;
        EXPECT_EQ(holder.height(), 23 * 15) << format;
        EXPECT_FALSE(picture->isDecoded()) << format << ": held, never shown";

        Form form("test", 6000, 4000, 0);
        PictureBox shown(form.surface());
        shown.move(0, 0, 1500, 1500);
        shown.setPicture(picture);
        EXPECT_FALSE(picture->isDecoded()) << format << ": not painted yet";
        const QImage painted = shown.widget()->grab().toImage();
        EXPECT_TRUE(picture->isDecoded()) << format;
        EXPECT_EQ(picture->pixmap().size(), QSize(37, 23)) << format;
        EXPECT_GT(qRed(painted.pixel(5, 5)), 200) << format << ": the picture is drawn";
    }
}

// Each twip value is divided by 15 to get pixels: 1845 gives 123, 2505 gives 167, 9360 gives 624
// and 4305 gives 287. The getters still return the twips that were given, and so does the form's
// inner size.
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

// The array only contains indices 1 to 3. Index 0 is not contained, and operator[] on it throws
// std::out_of_range and does not create a control.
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

// Adding sub under top gives top a submenu. Of the three clicks, only the first, while sub is
// enabled and visible, runs the handler.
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

// Each caption gets an & before its first letter that no earlier item has taken. Изход takes И, so
// Информация gets н and Използвана gets з. A literal & in a caption is doubled so that it is shown
// and not used as a mark. caption() returns the text without any marks.
TEST(MenuItem, EveryItemGetsItsOwnAltLetterAndKeepsItsCaption) {
    Form form("test", 6000, 4000, 0);
    const char* captions[] = {"Изход",  "Фокус",           "Информация за урока",
                              "Автори", "Използвана & Co", "Exit"};
    std::vector<std::unique_ptr<MenuItem>> items;
    for (const char* caption : captions)
        items.push_back(std::make_unique<MenuItem>(form.menus(), QString::fromUtf8(caption)));
    const struct {
        const char* caption;
        const char* shown;
    } expected[] = {{"Изход", "&Изход"},
                    {"Фокус", "&Фокус"},
                    {"Информация за урока", "И&нформация за урока"},
                    {"Автори", "&Автори"},
                    {"Използвана & Co", "И&зползвана && Co"},
                    {"Exit", "&Exit"}};
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->caption(), QString::fromUtf8(expected[i].caption));
        EXPECT_EQ(items[i]->action()->text(), QString::fromUtf8(expected[i].shown));
    }

    // The mark in И&нформация makes the item's shortcut Alt plus the Cyrillic letter Н.
    EXPECT_EQ(QKeySequence::mnemonic(items[2]->action()->text()),
              QKeySequence(Qt::ALT | static_cast<Qt::Key>(QChar(u'Н').unicode())));

    int runs = 0;
    items[5]->onClick = [&] { ++runs; };
    form.show();
    // The form has to be the active window before the Alt keys reach its menus. Alt+N matches no
    // item's letter and runs nothing, while Alt+E reaches the Exit item.
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_N, Qt::AltModifier); // a letter of no item
    EXPECT_EQ(runs, 0);
    QTest::keyClick(&form, Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(runs, 1);
}

// Each value is a sum that fromValue splits into parts: 260 is 256 plus 4, 272 is 256 plus 16, and
// 515 is 3 plus 512. The expected fields follow from those parts.
TEST(MessageBoxStyle, TheFourStyleValuesOfTheLesson) {
    using message_box::Buttons;
    using message_box::Icon;
    const struct {
        int value;
        Buttons buttons;
        Icon icon;
        int defaultButton;
    } cases[] = {
        {16, Buttons::Ok, Icon::Critical, 0},
        {256, Buttons::Ok, Icon::None, 1},
        {260, Buttons::YesNo, Icon::None, 1},
        {272, Buttons::Ok, Icon::Critical, 1},
        {0, Buttons::Ok, Icon::None, 0},
        // The settings tool's question before it closes.
        {3, Buttons::YesNoCancel, Icon::None, 0},
        {3 + 512, Buttons::YesNoCancel, Icon::None, 2},
    };
    for (const auto& c : cases) {
        const auto style = message_box::Style::fromValue(c.value);
        EXPECT_EQ(style.buttons, c.buttons) << c.value;
        EXPECT_EQ(style.icon, c.icon) << c.value;
        EXPECT_EQ(style.defaultButton, c.defaultButton) << c.value;
    }
}

// After setSizeFixed, the move to 3000 by 450 twips still resizes the label, to 200 by 30 pixels,
// with equal minimum and maximum sizes. Clearing the fixed size lets the next move give 100 by 20
// pixels.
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
    // Counts the LayoutRequest events that reach the surface. It returns false so that every event
    // is still delivered.
    struct Counter : QObject {
        int* count;
        explicit Counter(int* c) : count(c) {}
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::LayoutRequest)
                ++*count;
            return false;
        }
    } counter(&layoutRequests);
    // Posted events are flushed before the filter is installed, so only requests caused by the two
    // setCaption calls are counted. The second flush delivers any such requests.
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

// The text is placed on Qt's clipboard directly, not through the clipboard module, and
// clipboard::empty must still remove it.
TEST(Clipboard, EmptyingRemovesWhatAnyoneCopied) {
    QGuiApplication::clipboard()->setText("copied");
    ASSERT_EQ(QGuiApplication::clipboard()->text(), "copied");
    clipboard::empty();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
}

} // namespace
