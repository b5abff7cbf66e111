#include "appearance/vesno_glos.h"

#include "app/program.h"
#include "content/lesson_controls.h"
#include "ui/colors.h"

namespace {
constexpr const char* kWindow = "Vesno_Glos";
}

Vesno_Glos::Vesno_Glos(Program& program)
    : Form(QStringLiteral("Тип и сложност на задачи"), 7470, 2040, colors::rgb(0, 0, 128)),
      m_program(program) {
    for (int i : {0, 1, 2, 4, 6})
        lesson_controls::addHiddenList(Wremena, i, kWindow, "Wremena");
    ListBox& levels = Wremena.add(3, surface(), ListBox::Order::Sorted);
    levels.move(100, 120, 7260, 915);
    levels.setToolTip(QStringLiteral(" Описва във възходящ ред сложността на задачите "));
    lesson_controls::loadRows(levels, kWindow, "Wremena", 3);
    ListBox& kinds = Wremena.add(5, surface(), ListBox::Order::Sorted);
    kinds.move(100, 1080, 7260, 915);
    kinds.setToolTip(QStringLiteral("  Описва във във взъходящ ред типа решение  на задачите "));
    lesson_controls::loadRows(kinds, kWindow, "Wremena", 5);

    lesson_controls::addHiddenList(glos_All, 0, kWindow, "glos_All");
    for (int i = 0; i <= 23; ++i)
        lesson_controls::addHiddenText(Glos, i, kWindow, "Glos");
}

bool Vesno_Glos::Form_QueryClose() {
    m_program.unloadVesno_Glos();
    return true;
}
