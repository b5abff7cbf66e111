// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance/vesno_glos.h"

#include "app/program.h"
#include "appearance/kept_tables.h"
#include "content/lesson_controls.h"
#include "content/numbers.h"
#include "lesson_window/vesno.h"
#include "tasks_window/vesno_n.h"
#include "ui/colors.h"

namespace {
constexpr const char* kVesnoGlos = "Vesno_Glos";
} // namespace

Vesno_Glos::Vesno_Glos(Program& program)
    : Form(QStringLiteral("Тип и сложност на задачи"), 7470, 2040, colors::rgb(0, 0, 128)),
      m_program(program) {
    KeptTables& kept = program.keptTables();
    m_madeBefore = kept.madeBefore(kVesnoGlos);
    for (int i : {0, 1, 2, 4, 6})
        kept.list(Wremena, i, kVesnoGlos, "Wremena");
    ListBox& levels = Wremena.add(task_table::LevelsView, surface(), ListBox::Order::Sorted);
    levels.move(100, 120, 7260, 915);
    levels.setToolTip(QStringLiteral(" Описва във възходящ ред сложността на задачите "));
    lesson_controls::loadRows(levels, kVesnoGlos, "Wremena", task_table::LevelsView);
    levels.onClick = [this] { Wremena_Click(task_table::LevelsView); };
    ListBox& kinds = Wremena.add(task_table::KindsView, surface(), ListBox::Order::Sorted);
    kinds.move(100, 1080, 7260, 915);
    kinds.setToolTip(QStringLiteral("  Описва във във взъходящ ред типа решение  на задачите "));
    lesson_controls::loadRows(kinds, kVesnoGlos, "Wremena", task_table::KindsView);
    kinds.onClick = [this] { Wremena_Click(task_table::KindsView); };

    kept.list(glos_All, 0, kVesnoGlos, "glos_All");
    for (int i = 0; i <= 23; ++i)
        kept.text(Glos, i, kVesnoGlos, "Glos");
}

void Vesno_Glos::Form_Load() {
    // The first window is made before the configuration is read, and the lesson
    // window's start-up closes its lists; a window made again closes them itself, so
    // the teacher's rule holds after the viewer has been closed once.
    if (m_madeBefore)
        Apply_list_switches();
}

void Vesno_Glos::Apply_list_switches() {
    const Vesno_n& tasks = m_program.vesno_n();
    if (tasks.Fn_Switch(Switch::LevelsList) < 1)
        Wremena[task_table::LevelsView].setEnabled(false);
    if (tasks.Fn_Switch(Switch::KindsList) < 1)
        Wremena[task_table::KindsView].setEnabled(false);
}

void Vesno_Glos::Wremena_Click(int Index) {
    ListBox& clicked = Wremena[Index];
    const int a = clicked.listIndex();
    const QString s = clicked.list(a);
    Wremena[Index == task_table::LevelsView ? task_table::KindsView : task_table::LevelsView]
        .setListIndex(-1);
    clicked.setListIndex(a);
    // Every line ends with its task number, of at most two digits.
    const int c = static_cast<int>(numbers::read(s.right(2))) - 1;
    m_program.vesno().List_Ve[1].setList(choice_list::RunningTask, numbers::plain(c));
    // Deleted once this handler has returned; the task list's click below may already
    // load the viewer's tables again.
    m_program.unloadVesno_Glos();
    m_program.vesno_n().List_Vn[1].setListIndex(c);
}

bool Vesno_Glos::Form_QueryClose() {
    m_program.unloadVesno_Glos();
    return true;
}
