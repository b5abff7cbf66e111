#include "appearance/vesno_zad.h"

#include "app/program.h"
#include "content/lesson_controls.h"
#include "ui/colors.h"

namespace {
constexpr const char* kWindow = "Vesno_Zad";
}

Vesno_Zad::Vesno_Zad(Program& program)
    : Form(QStringLiteral("Изберете желана стойност за размер на шрифта"), 11715, 6915,
           colors::rgb(128, 64, 0)),
      List_font(surface()), m_program(program) {
    List_font.move(120, 120, 1815, 330);
    List_font.setBackColor(colors::rgb(0, 192, 0));
    List_font.setFontName(QStringLiteral("Arial"));
    List_font.setFontSize(12);
    List_font.setToolTip(QStringLiteral(" Изберете желан размер на шрифта"));
    lesson_controls::loadRows(List_font, kWindow, "List_font");

    for (int t = 0; t <= 35; ++t)
        lesson_controls::addHiddenList(Uslowie_L, t, kWindow, "Uslowie_L");
    for (int i = 0; i <= 2; ++i)
        lesson_controls::addHiddenList(Redowe_L, i, kWindow, "Redowe_L");
}

bool Vesno_Zad::Form_QueryClose() {
    m_program.unloadVesno_Zad();
    return true;
}
