/*
 * Builds the full-size picture window: one visible view at index 0, hidden holders that keep the
 * lesson's pictures, and four hidden number lists whose row 0 carries values such as the lesson
 * code. Each hidden control is filled by window name, control name and index.
 */
#include "content/vesno_gra.h"

#include "app/program.h"
#include "content/lesson_controls.h"
#include "ui/colors.h"

namespace {
constexpr const char* kWindow = "Vesno_Gra";
}

Vesno_Gra::Vesno_Gra(Program& program)
    : Form(QStringLiteral("Пълен размер на графиката"), 9000, 6000, colors::rgb(134, 0, 0)),
      m_program(program) {
    PictureBox& view = Grafika_G.add(0, surface());
    view.move(20, 20, 600, 600);
    for (int n = 1; n <= 15; ++n) {
        PictureBox& holder = Grafika_G.add(n, surface(), PictureBox::Sizing::FitPicture);
        holder.setVisible(false);
        lesson_controls::loadPicture(holder, kWindow, "Grafika_G", n);
    }
    for (int n = 1; n <= 3; ++n) {
        PictureBox& holder = Grafika_W.add(n, surface(), PictureBox::Sizing::FitPicture);
        holder.setVisible(false);
        lesson_controls::loadPicture(holder, kWindow, "Grafika_W", n);
    }
    for (int j = 0; j <= 3; ++j) {
        ListBox& list = Spi_GR.add(j, surface());
        list.setVisible(false);
        lesson_controls::loadRows(list, kWindow, "Spi_GR", j);
    }
}

// The program unloads this window first; returning true lets the close go ahead.
bool Vesno_Gra::Form_QueryClose() {
    m_program.unloadVesno_Gra();
    return true;
}
