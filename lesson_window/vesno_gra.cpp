// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson_window/vesno_gra.h"

#include "app/program.h"
#include "content/lesson_controls.h"
#include "ui/colors.h"

namespace {
constexpr const char* kVesnoGra = "Vesno_Gra";
}

Vesno_Gra::Vesno_Gra(Program& program)
    : Form(QStringLiteral("Пълен размер на графиката"), 9000, 6000, colors::rgb(134, 0, 0)),
      m_program(program) {
    // Index 0 is the only visible box, the view that showAtFullSize resizes; the hidden lesson
    // pictures start at index 1.
    PictureBox& view = Grafika_G.add(0, surface());
    view.move(20, 20, 600, 600);
    view.setAccessibleName(QStringLiteral("Графика в пълен размер"));
    for (int n = 1; n <= 15; ++n)
        lesson_controls::addHiddenPicture(Grafika_G, n, kVesnoGra, "Grafika_G");
    for (int n = 1; n <= 3; ++n)
        lesson_controls::addHiddenPicture(Grafika_W, n, kVesnoGra, "Grafika_W");
    for (int j = 0; j <= 3; ++j)
        lesson_controls::addHiddenList(Spi_GR, j, kVesnoGra, "Spi_GR");
}

void Vesno_Gra::showAtFullSize(const Picture& picture, double width, double height,
                               double extraWidth, double extraHeight) {
    PictureBox& view = Grafika_G[0];
    // Keeps the view's left and top and changes only its size, so the margin around the picture
    // stays the same.
    view.move(view.left(), view.top(), width, height);
    view.setPicture(picture);
    // Shown first, so that the outer size counts the frame the window system gives it.
    showModeless();
    // The outer size is the picture plus the extras; a 6000 × 4000 twip picture with extras 300
    // and 700 gives a 6300 × 4700 window.
    setOuterSize(width + extraWidth, height + extraHeight);
}

// Tells the program to drop this window before agreeing to the close.
bool Vesno_Gra::Form_QueryClose() {
    m_program.unloadVesno_Gra();
    return true;
}
