// The rules that the configuration switches impose on the windows at start-up.
#include "app/program.h"
#include "appearance/vesno_glos.h"
#include "content/numbers.h"
#include "content/vesno_dis.h"
#include "lesson_window/vesno.h"
#include "tasks_window/vesno_n.h"

void Vesno::Apply_access_rules() {
    Vesno_n& tasks = m_program.vesno_n();
    Vesno_Glos& glos = m_program.vesno_glos();
    const auto off = [this](int k) { return Read_switch(k) < 1; };

    if (off(1))
        tasks.List_Vn[1].setEnabled(false);
    if (off(3))
        tasks.Chasownik_Label[0].setVisible(false);
    Fill_glossary_list();
    if (off(4)) {
        tasks.List_Vn[0].setEnabled(false);
        tasks.Text_Vn[1].setText(QStringLiteral("Достъпът до речника е забранен!"));
    } else {
        // The remembered term; a lesson without terms has none to select.
        const int term = static_cast<int>(numbers::read(List_Ve[1].list(1)));
        if (term < tasks.List_Vn[0].listCount())
            tasks.List_Vn[0].setListIndex(term);
    }
    if (off(7))
        mnu_Cwqt.setEnabled(false);
    glos.Apply_list_switches();
    if (off(9))
        Sydyrv_pla[1].setEnabled(false);
    if (off(10)) {
        List_Ve[0].setEnabled(false);
        Text_Ve[1].setText(QStringLiteral("Достъпът до учебния материал е забранен!"));
    }
    if (off(11))
        tasks.mnu_ZapReshen[2].setEnabled(false);
    if (off(13)) {
        Shape_Lenta[0].setVisible(false);
        Shape_Lenta[1].setVisible(false);
    }
    tasks.mnu_ZapReshen[1].setVisible(!off(15));
    // The tasks window disables the item at load, before the configuration is read; an
    // item the teacher offers must also be usable.
    tasks.mnu_ZapReshen[1].setEnabled(!off(15));
    // Switches 19..23 each close two of the information items 3..9.
    for (int i = 3; i <= 7; ++i) {
        if (off(16 + i)) {
            Sydyrv_pla[i].setEnabled(false);
            Sydyrv_pla[i + 2].setEnabled(false);
        }
    }
    const Vesno_Dis& dis = m_program.vesno_dis();
    for (int n = 1; n <= 9; ++n)
        if (dis.Dopyln_M[n].text().isEmpty())
            Sydyrv_pla[n].setEnabled(false);
    if (off(24)) {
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
