// SPDX-License-Identifier: GPL-3.0-or-later
// Background texts, the authors' texts and the full-size view of the shown picture.
#include "app/program.h"
#include "lesson_window/vesno.h"
#include "lesson_window/vesno_dis.h"
#include "lesson_window/vesno_gra.h"

#include <cmath>

void Vesno::Sydyrv_pla_Click(int Index) {
    const Vesno_Dis& dis = m_program.vesno_dis();
    Text_Ve[1].setText(dis.Dopyln_M.contains(Index) ? dis.Dopyln_M[Index].text() : QString());
    Vesno_Gra& gra = m_program.vesno_gra();
    // The information texts have a picture only when the lesson gives them one of their own.
    if (!gra.Grafika_W[3].showsSamePictureAs(gra.Grafika_W[1])) {
        Picture_Ve[0].setPicture(gra.Grafika_W[3].picture());
        Picture_no = 3;
        Picture_src = 2;
    }
}

void Vesno::awtori_Click(int Index) {
    const Vesno_Dis& dis = m_program.vesno_dis();
    if (dis.Awtori_Tekst.contains(Index))
        Text_Ve[1].setText(dis.Awtori_Tekst[Index].text());
    if (Index == 1) {
        Picture_no = 2;
        Picture_src = 2;
        Picture_Ve[0].setPicture(m_program.vesno_gra().Grafika_W[2].picture());
    }
}

void Vesno::Picture_Ve_Click(int /*Index*/) {
    if (Picture_no < 1)
        return;
    Vesno_Gra& gra = m_program.vesno_gra();
    const ControlArray<PictureBox>& set = Picture_src == 1 ? gra.Grafika_G : gra.Grafika_W;
    const int n = static_cast<int>(Picture_no);
    if ((Picture_src != 1 && Picture_src != 2) || !set.contains(n))
        return;
    const PictureBox& P = set[n];
    const double w = std::nearbyint(P.width());
    const double h = P.height();
    const PictureBox& shown = Picture_Ve[0];
    // A picture smaller than the box both ways is already wholly visible.
    if (shown.width() > w && shown.height() > h)
        return;
    gra.showAtFullSize(P.picture(), w, h, 100, 100);
}
