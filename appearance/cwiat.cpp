// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance/cwiat.h"

#include "app/program.h"
#include "appearance/appearance_list.h"
#include "content/numbers.h"
#include "tasks_window/vesno_n.h"
#include "ui/colors.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <cmath>

namespace {

// Text colours of the red, green and blue row letters and of the three value labels beside the
// sliders.
const quint32 kRed = colors::rgb(192, 0, 0);
const quint32 kGreen = colors::rgb(0, 192, 0);
const quint32 kBlue = colors::rgb(0, 0, 192);

} // namespace

Cwiat::Cwiat(Program& program)
    : Form(QStringLiteral("Формиране на цвят/избор на шрифт"), 5535, 4710,
           colors::rgb(128, 128, 128)),
      picColor(surface()), mnu_zapis(menus(), QStringLiteral("Запис")),
      mnu_Otkaz(menus(), QStringLiteral("Отказ")), m_program(program) {
    buildControls();
    setInnerSize(5535, 4710);
}

void Cwiat::buildControls() {
    picColor.move(240, 120, 5055, 915);
    picColor.setBackColor(colors::rgb(192, 192, 192));
    picColor.setToolTip(QStringLiteral("Получен изходен цвят"));

    // Each row gives a label's array index, its placement, caption, tooltip and text colour. The
    // indices are listed out of order, so the array is addressed by index and not by position in
    // this table: 0..2 are the row letters, 3 the code line, 4..8 the captions.
    const struct {
        int index;
        double left, top, width, height;
        const char* caption;
        const char* toolTip;
        quint32 textColour;
    } labels[] = {
        {3, 795, 1150, 4020, 255, "Цвят",
         "Показва цифровата стойност на формирания цвят в 16-ична бройна система ", 0},
        {0, 120, 1560, 320, 315, "Ч", "", kRed},
        {1, 120, 2040, 320, 315, "З", "", kGreen},
        {2, 120, 2520, 320, 315, "С", "", kBlue},
        {5, 4200, 1560, 1155, 285, "Цвят форма", "За настройване цвета на фона на формата ", 0},
        {6, 4200, 2040, 1155, 285, "Фон текст", "За настройване цвета на фона в текстовите полета ",
         0},
        {7, 4200, 2520, 1155, 285, "Цвят текст",
         " За настройване цвета на текста в текстовите полета ", 0},
        {8, 4200, 3000, 1155, 285, "Цвят бутон", " За настройване цвета на фона на бутоните ", 0},
        {4, 3860, 3450, 1490, 285, "Размер  шрифт",
         "Показва размера на буквите във формирания текст ", 0},
    };
    for (const auto& l : labels) {
        Label& label = Label_Cv.add(l.index, surface());
        label.move(l.left, l.top, l.width, l.height);
        label.setCaption(QString::fromUtf8(l.caption));
        label.setToolTip(QString::fromUtf8(l.toolTip));
        label.setForeColor(l.textColour);
        label.setFontSize(9.75);
        label.setCentered(true);
    }

    const struct {
        double top;
        const char* sliderTip;
        const char* valueCaption;
        const char* valueTip;
        quint32 colour;
    } rows[] = {
        {1560, "Промяна на стойн остта на червената съставка ", "R",
         "Цифрова стойност на червения цвят в обхвата [0 - 255] ", kRed},
        {2040, "Промяна на стойн остта на зелената съставка ", "G",
         "Цифрова стойност на зеления цвят в обхвата [0 - 255] ", kGreen},
        {2520, "Промяна на стойн остта на синята съставка ", "B",
         "Цифрова стойност на синия цвят в обхвата [0 - 255] ", kBlue},
    };
    for (int k = 0; k <= 2; ++k) {
        Slider& slider = Slider1.add(k, surface());
        slider.move(440, rows[k].top, 3000, 315);
        slider.setToolTip(QString::fromUtf8(rows[k].sliderTip));
        // k is captured by value, so each slider reports its own row to Slider1_Scroll.
        slider.onScroll = [this, k] { Slider1_Scroll(k); };
        Label& value = Label_ST.add(k, surface());
        value.move(3440, rows[k].top, 315, 315);
        value.setCaption(QString::fromUtf8(rows[k].valueCaption));
        value.setToolTip(QString::fromUtf8(rows[k].valueTip));
        value.setForeColor(rows[k].colour);
        value.setFontSize(9.75);
        value.setCentered(true);
    }

    const struct {
        double top;
        const char* toolTip;
    } options[] = {
        {1560, " За настройване цвета на фона на формата "},
        {2040, " За настройване цвета на фона в текстовите полета "},
        {2520, " За настройване цвета на текста в текстовите полета "},
        {3000, " За настройване цвета на фона на бутоните "},
    };
    for (int i = 0; i <= 3; ++i) {
        OptionButton& option = Option1.add(i, surface());
        option.move(3860, options[i].top, 345, 285);
        option.setToolTip(QString::fromUtf8(options[i].toolTip));
        option.onClick = [this, i] { Option1_Click(i); };
    }
    // Record 0 is the one Current_target starts on, so the chosen option matches the sliders that
    // Form_Load fills.
    Option1[0].setValue(true);

    // The names are kept sorted, so an item's index does not follow the font database's order.
    // Names are therefore always found by comparing text, never by position.
    ListBox& names = List_font.add(0, surface(), ListBox::Order::Sorted);
    names.move(600, 2900, 2655, 1200);
    names.setToolTip(QStringLiteral(" Определя избрания шрифт "));
    names.onClick = [this] { List_font_Click(0); };
    ListBox& sizes = List_font.add(1, surface());
    sizes.move(3840, 3840, 855, 735);
    sizes.setToolTip(QStringLiteral(" Определя размера на буквите "));
    // Only whole sizes 8 to 14 are offered. A stored size such as a fraction or 16 leaves the size
    // list unselected, although the sample still takes that size.
    sizes.setItems({"8", "9", "10", "11", "12", "13", "14"});
    sizes.onClick = [this] { List_font_Click(1); };

    TextBox& sample = Text_Cv.add(0, surface());
    sample.move(600, 4200, 2655, 405);
    sample.setText(QStringLiteral("Шрифт"));
    sample.setCentered(true);
    sample.setToolTip(
        QStringLiteral("Полето илюстрира шрифт, размер на букви, цвят и фон на букви "));
    // The sample shows the editor window's design font until a font is chosen.
    sample.setFontName(QStringLiteral("Times New Roman"));
    sample.setFontSize(12);
    // One line of sample text needs no scroll bar.
    static_cast<QPlainTextEdit*>(sample.widget())
        ->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    mnu_zapis.onClick = [this] { mnu_zapis_Click(); };
    mnu_Otkaz.onClick = [this] { mnu_Otkaz_Click(); };
}

// Reaching the tasks window creates and loads it if it does not exist yet. Every read and write of
// the appearance list goes through this method.
ListBox& Cwiat::appearance() { return m_program.vesno_n().List_Vn[2]; }

void Cwiat::Form_Load() {
    ListBox& items = appearance();
    const QString storedName = items.list(appearance_list::kFontName);
    // 1. The name that the font list looks for
    m_windowFontName = storedName;
    // 2. The installed fonts
    List_font[0].clear();
    Fill_font_list();
    // 3. The stored font, where it is installed
    for (int i = 0; i < List_font[0].listCount(); ++i)
        if (List_font[0].list(i) == storedName)
            List_font[0].setListIndex(i);
    // 4, 5. The stored size, also one that the size list does not offer
    const QString storedSize = items.list(appearance_list::kFontSize);
    Text_Cv[0].setFontSize(appearance_list::fontSize(items));
    for (int i = 0; i < List_font[1].listCount(); ++i)
        if (List_font[1].list(i) == storedSize)
            List_font[1].setListIndex(i);
    // 6. The four colours
    Opredeli_cwqt();
    // 7. The sliders start on record 0, the option chosen at design.
    for (int k = 0; k <= 2; ++k)
        Slider1[k].setValue(
            static_cast<int>(numbers::read(items.list(appearance_list::partItem(0, k)))));
}

// Any earlier items are cleared first, and each family is added to the sorted list. The name in
// m_windowFontName is then selected again where it is installed.
void Cwiat::Fill_font_list() {
    ListBox& names = List_font[0];
    names.clear();
    for (const QString& family : QFontDatabase::families())
        names.addItem(family);
    for (int i = 0; i < names.listCount(); ++i)
        if (names.list(i) == m_windowFontName)
            names.setListIndex(i);
}

// The low byte is red, the next byte green, the third blue. For example, 0x3080C0 gives R 192, G
// 128 and B 48. The argument is only read.
void Cwiat::cwetowe_RGB(quint32& Cwet) {
    Comp_R = static_cast<int>(Cwet & 0xFF);
    Comp_G = static_cast<int>((Cwet >> 8) & 0xFF);
    Comp_B = static_cast<quint8>((Cwet >> 16) & 0xFF);
}

// The four swatches and the sample are painted from the colour items, and then the parts of each
// record are derived again from its colour. For example, record 2 reads item 11 and writes its
// red, green and blue to items 12, 13 and 14.
void Cwiat::Opredeli_cwqt() {
    using namespace appearance_list;
    const ListBox& items = appearance();
    picColor.setBackColor(colour(items, kWindowBack));
    Option1[0].setBackColor(colour(items, kWindowBack));
    Text_Cv[0].setBackColor(colour(items, kFieldBack));
    Option1[1].setBackColor(colour(items, kFieldBack));
    Text_Cv[0].setForeColor(colour(items, kTextColor));
    Option1[2].setBackColor(colour(items, kTextColor));
    Option1[3].setBackColor(colour(items, kButtonBack));
    for (int t = 0; t <= 3; ++t) {
        quint32 c = colour(items, colourItem(t));
        cwetowe_RGB(c);
        appearance().setList(partItem(t, 0), numbers::plain(Comp_R));
        appearance().setList(partItem(t, 1), numbers::plain(Comp_G));
        appearance().setList(partItem(t, 2), numbers::plain(Comp_B));
    }
}

// The sliders take the chosen record's stored parts. Current_colour is then built from the slider
// values, not read from the colour item.
void Cwiat::Option1_Click(int Index) {
    Current_target = static_cast<quint8>(Index);
    const ListBox& items = appearance();
    for (int k = 0; k <= 2; ++k)
        Slider1[k].setValue(
            static_cast<int>(numbers::read(items.list(appearance_list::partItem(Index, k)))));
    Current_colour = colors::rgb(Slider1[0].value(), Slider1[1].value(), Slider1[2].value());
    Otdelni_Update();
}

// The moved part and then the whole colour are written at once. For example, moving blue (2) while
// record 1 is chosen writes item 10 and then item 7. "Отказ" does not undo this.
void Cwiat::Slider1_Scroll(int Index) {
    ListBox& items = appearance();
    items.setList(appearance_list::partItem(Current_target, Index),
                  numbers::plain(Slider1[Index].value()));
    Current_colour = colors::rgb(Slider1[0].value(), Slider1[1].value(), Slider1[2].value());
    items.setList(appearance_list::colourItem(Current_target), numbers::plain(Current_colour));
    Otdelni_Update();
}

void Cwiat::Otdelni_Update() {
    for (int k = 0; k <= 2; ++k)
        Label_ST[k].setCaption(QString::number(Slider1[k].value()));
    switch (Current_target) {
    case 0:
        // Record 0 repaints the editor window itself, as a preview of the window background.
        setBackColor(Current_colour);
        Option1[0].setBackColor(Current_colour);
        break;
    case 1:
        Text_Cv[0].setBackColor(Current_colour);
        Option1[1].setBackColor(Current_colour);
        break;
    case 2:
        Text_Cv[0].setForeColor(Current_colour);
        Option1[2].setBackColor(Current_colour);
        break;
    case 3:
        // Record 3 has no control of its own in the editor, so only its swatch shows it.
        Option1[3].setBackColor(Current_colour);
        break;
    // Current_target is set only from option indices 0..3, so no other case arises.
    default:
        break;
    }
    picColor.setBackColor(Current_colour);
    // The colour is shown both in decimal and in upper-case hex; for example, 255 ends in "/HFF".
    Label_Cv[3].setCaption(QStringLiteral("Цвят в 10/16-тичен код =") +
                           numbers::withSignBlank(Current_colour) + QStringLiteral(" /H") +
                           QString::number(Current_colour, 16).toUpper());
}

void Cwiat::List_font_Click(int Index) {
    ListBox& list = List_font[Index];
    const QString chosen = list.list(list.listIndex());
    if (Index == 0) {
        Text_Cv[0].setFontName(chosen);
        appearance().setList(appearance_list::kFontName, chosen);
    } else if (Index == 1) {
        Text_Cv[0].setFontSize(numbers::read(chosen));
        // The sample's size is read back and rounded, so the list stores a whole size such as
        // "12", in the plain form that fontSize can read again.
        appearance().setList(appearance_list::kFontSize,
                             numbers::plain(std::lround(Text_Cv[0].fontSize())));
    }
}

// The editor is deleted after it closes, and the close is allowed. Its next use builds it afresh,
// and Form_Load reads everything from the appearance list again.
bool Cwiat::Form_QueryClose() {
    m_program.unloadCwiat();
    return true;
}
