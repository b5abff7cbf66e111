// SPDX-License-Identifier: GPL-3.0-or-later
// "Запис" and "Отказ" of the colour and font editor: how the appearance list reaches
// the lesson window, the tasks window and the focus view.
#include "app/program.h"
#include "appearance/appearance_list.h"
#include "appearance/cwiat.h"
#include "appearance/vesno_zad.h"
#include "lesson_window/vesno.h"
#include "tasks_window/vesno_n.h"

#include <vector>

void Cwiat::mnu_zapis_Click() {
    using namespace appearance_list;
    Vesno& lesson = m_program.vesno();
    Vesno_n& tasks = m_program.vesno_n();
    // Touching the focus view loads it first, so its own load step runs before the
    // colours below are set.
    Vesno_Zad& focus = m_program.vesno_zad();
    const ListBox& items = tasks.List_Vn[2];

    // 1..3. Window background
    const quint32 windowBack = colour(items, kWindowBack);
    lesson.setBackColor(windowBack);
    tasks.setBackColor(windowBack);
    focus.setBackColor(windowBack);
    lesson.Label_Ve[1].setBackColor(windowBack);
    lesson.Label_Ve[2].setBackColor(windowBack);
    lesson.Picture_Ve[0].setBackColor(windowBack);
    tasks.Picture_Vn[0].setBackColor(windowBack);
    // 4. The lesson window's labels that act as buttons
    const quint32 buttonBack = colour(items, kButtonBack);
    lesson.Label_Ve[0].setBackColor(buttonBack);
    lesson.Label_Ve[3].setBackColor(buttonBack);

    // 5, 6. The text fields, the focus view's among them
    std::vector<Control*> fields = {&lesson.Text_Ve[0], &lesson.Text_Ve[1], &lesson.List_Ve[0],
                                    &focus.Obsho_Pole};
    for (int k = 0; k <= 4; ++k)
        fields.push_back(&tasks.Text_Vn[k]);
    const quint32 fieldBack = colour(items, kFieldBack);
    for (Control* field : fields)
        field->setBackColor(fieldBack);
    const quint32 textColour = colour(items, kTextColor);
    for (Control* field : fields)
        field->setForeColor(textColour);

    // 7. The font the sample could use
    tasks.List_Vn[2].setList(kFontName, Text_Cv[0].fontName());
    // 8, 9. The focus view keeps its own font size.
    std::erase(fields, &focus.Obsho_Pole);
    const QString name = items.list(kFontName);
    for (Control* field : fields)
        field->setFontName(name);
    const double size = fontSize(items);
    for (Control* field : fields)
        field->setFontSize(size);

    // 10. The editor is deleted once this handler has returned.
    m_program.unloadCwiat();
}

void Cwiat::mnu_Otkaz_Click() {
    // What the editor wrote into the appearance list stays there.
    m_program.unloadCwiat();
}
