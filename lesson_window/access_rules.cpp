// SPDX-License-Identifier: GPL-3.0-or-later
// The rules that the configuration switches impose on the windows at start-up.
#include "app/program.h"
#include "appearance/vesno_glos.h"
#include "content/numbers.h"
#include "lesson_window/vesno.h"
#include "lesson_window/vesno_dis.h"
#include "tasks_window/vesno_n.h"

#include <utility>

void Vesno::Apply_access_rules() {
    Vesno_n& tasks = m_program.vesno_n();
    Vesno_Glos& glos = m_program.vesno_glos();
    const auto off = [this](Switch k) { return Read_switch(k) < 1; };

    if (off(Switch::TaskList))
        tasks.List_Vn[1].setEnabled(false);
    if (off(Switch::Clock))
        tasks.Chasownik_Label[0].setVisible(false);
    Fill_glossary_list();
    if (off(Switch::Glossary)) {
        tasks.List_Vn[0].setEnabled(false);
        tasks.Text_Vn[1].setText(QStringLiteral("Достъпът до речника е забранен!"));
    } else {
        // The remembered term; a lesson without terms has none to select.
        const int term = static_cast<int>(numbers::read(List_Ve[1].list(choice_list::Term)));
        if (term < tasks.List_Vn[0].listCount())
            tasks.List_Vn[0].setListIndex(term);
    }
    if (off(Switch::ColourEditor))
        mnu_Cwqt.setEnabled(false);
    glos.Apply_list_switches();
    if (off(Switch::ExtraMaterial))
        Sydyrv_pla[1].setEnabled(false);
    if (off(Switch::Plan)) {
        List_Ve[0].setEnabled(false);
        Text_Ve[1].setText(QStringLiteral("Достъпът до учебния материал е забранен!"));
    }
    if (off(Switch::SaveSolutionOnly))
        tasks.mnu_ZapReshen[2].setEnabled(false);
    if (off(Switch::TimeRibbon)) {
        Shape_Lenta[0].setVisible(false);
        Shape_Lenta[1].setVisible(false);
    }
    tasks.mnu_ZapReshen[1].setVisible(!off(Switch::SaveConditionAndAnswer));
    // The tasks window disables the item at load, before the configuration is read; an
    // item the teacher offers must also be usable.
    tasks.mnu_ZapReshen[1].setEnabled(!off(Switch::SaveConditionAndAnswer));
    // Each of these switches closes two of the information items 3..9, i and i + 2.
    constexpr std::pair<Switch, int> kInformationPairs[] = {
        {Switch::PlanRibbon, 3},
        {Switch::InformationItems4And6, 4},
        {Switch::InformationItems5And7, 5},
        {Switch::InformationItems6And8, 6},
        {Switch::InformationItems7And9, 7},
    };
    for (const auto& [k, i] : kInformationPairs) {
        if (off(k)) {
            Sydyrv_pla[i].setEnabled(false);
            Sydyrv_pla[i + 2].setEnabled(false);
        }
    }
    const Vesno_Dis& dis = m_program.vesno_dis();
    for (int n = 1; n <= 9; ++n)
        if (dis.Dopyln_M[n].text().isEmpty())
            Sydyrv_pla[n].setEnabled(false);
    if (off(Switch::FocusViews)) {
        mnu_Fokus.setEnabled(false);
        tasks.mnu_Pylen_Ekran.setEnabled(false);
    }
}

void Vesno::Fill_glossary_list() {
    const ListBox& terms = m_program.vesno_glos().glos_All[0];
    ListBox& offered = m_program.vesno_n().List_Vn[0];
    for (int i = 1; i < terms.listCount(); ++i)
        offered.addItem(terms.list(i));
}
