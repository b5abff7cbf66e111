// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson window's way to the colour and font editor and to the focus view.
#include "app/program.h"
#include "appearance/appearance_list.h"
#include "appearance/cwiat.h"
#include "appearance/vesno_zad.h"
#include "content/numbers.h"
#include "lesson_window/vesno.h"
#include "tasks_window/vesno_n.h"

void Vesno::mnu_Cwqt_Click() {
    Save_appearance();
    // Save_appearance has shown the editor already; an open editor is not loaded again.
    m_program.cwiat().showModeless();
}

void Vesno::Save_appearance() {
    using namespace appearance_list;
    ListBox& items = m_program.vesno_n().List_Vn[2];
    const TextBox& topic = Text_Ve[0];
    items.setList(kFontName, topic.fontName());
    items.setList(kFontSize, fontSizeText(topic.fontSize()));
    items.setList(kWindowBack, numbers::plain(backColor()));
    items.setList(kTextColor, numbers::plain(topic.foreColor()));
    items.setList(kFieldBack, numbers::plain(topic.backColor()));
    items.setList(kButtonBack, numbers::plain(Label_Ve[3].backColor()));
    m_program.cwiat().showModeless();
}

void Vesno::mnu_Fokus_Click() {
    Text_Ve[2].setText(Text_Ve[1].text());
    m_program.vesno_zad().Show_text(Text_Ve[2].text(), true);
}
