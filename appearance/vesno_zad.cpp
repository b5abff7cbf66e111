// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance/vesno_zad.h"

#include "app/program.h"
#include "appearance/appearance_list.h"
#include "appearance/kept_tables.h"
#include "content/lesson_controls.h"
#include "content/numbers.h"
#include "lesson_window/vesno.h"
#include "tasks_window/vesno_n.h"
#include "ui/colors.h"

#include <cmath>

namespace {
// The window name is used both for the kept tables' keys and for loading this window's initial
// rows.
constexpr const char* kVesnoZad = "Vesno_Zad";
} // namespace

Vesno_Zad::Vesno_Zad(Program& program)
    : Form(QStringLiteral("Изберете желана стойност за размер на шрифта"), 11715, 6915,
           colors::rgb(128, 64, 0)),
      List_font(surface()), Obsho_Pole(surface()), m_program(program) {
    List_font.move(120, 120, 1815, 330);
    List_font.setBackColor(colors::rgb(0, 192, 0));
    List_font.setFontName(QStringLiteral("Arial"));
    List_font.setFontSize(12);
    List_font.setToolTip(QStringLiteral(" Изберете желан размер на шрифта"));
    lesson_controls::loadRows(List_font, kVesnoZad, "List_font");
    List_font.onClick = [this] { List_font_Click(); };

    Obsho_Pole.move(120, 600, 11500, 6315);
    Obsho_Pole.setAccessibleName(QStringLiteral("Текст в едър шрифт"));
    Obsho_Pole.setBackColor(colors::rgb(0, 128, 0));

    KeptTables& kept = program.keptTables();
    // The 36 Uslowie_L tables and the three Redowe_L tables are shared through KeptTables, so what
    // was written to them survives this window's unloading.
    for (int t = 0; t <= 35; ++t)
        kept.list(Uslowie_L, t, kVesnoZad, "Uslowie_L");
    for (int i = 0; i <= 2; ++i)
        kept.list(Redowe_L, i, kVesnoZad, "Redowe_L");
}

void Vesno_Zad::Form_Load() {
    // Nothing is selected while the window loads: the first size.
    Obsho_Pole.setFontSize(numbers::read(List_font.list(List_font.listIndex() + 1)));
    const ListBox& items = m_program.vesno_n().List_Vn[2];
    // The colours come from the same appearance list that "Запис" applies, so a newly built view
    // matches the other windows.
    Obsho_Pole.setBackColor(appearance_list::colour(items, appearance_list::kFieldBack));
    Obsho_Pole.setForeColor(appearance_list::colour(items, appearance_list::kTextColor));
    setBackColor(appearance_list::colour(items, appearance_list::kWindowBack));
    Fit_text_field();
}

void Vesno_Zad::Form_Resize() { Fit_text_field(); }

void Vesno_Zad::Fit_text_field() {
    // This reserves four list heights above the field. For example, a list height of 330 gives
    // 1320, and a window 6915 high then gives a field 5595 high. A width of 11715 gives 11129.
    const double h = std::round(4 * List_font.height());
    Obsho_Pole.setWidth(std::trunc(0.95 * outerWidth()));
    // A window shorter than four list heights keeps the field's last height.
    if (outerHeight() > h)
        Obsho_Pole.setHeight(std::trunc(outerHeight() - h));
}

// The size text and its row are stored in the lesson window's choice list. That list outlives this
// view, so Show_text can select the row again after an unload.
void Vesno_Zad::List_font_Click() {
    const int i = List_font.listIndex();
    const QString s = List_font.list(i);
    Obsho_Pole.setFontSize(numbers::read(s));
    ListBox& choices = m_program.vesno().List_Ve[1];
    choices.setList(choice_list::FocusSize, s);
    choices.setList(choice_list::FocusSizeRow, numbers::plain(i));
}

// The text is locked or unlocked first and then filled. The size row saved by List_font_Click is
// selected before the view is shown.
void Vesno_Zad::Show_text(const QString& text, bool readOnly) {
    Obsho_Pole.setLocked(readOnly);
    Obsho_Pole.setText(text);
    const ListBox& choices = m_program.vesno().List_Ve[1];
    List_font.setListIndex(
        static_cast<int>(numbers::read(choices.list(choice_list::FocusSizeRow))));
    showModeless();
}

// The view is deleted after it closes, and its next use builds it again from the kept tables.
bool Vesno_Zad::Form_QueryClose() {
    m_program.unloadVesno_Zad();
    return true;
}
