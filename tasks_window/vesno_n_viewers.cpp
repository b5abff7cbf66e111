// SPDX-License-Identifier: GPL-3.0-or-later
// The tasks window's pictures at full size, its focus view and its task types viewer.
#include "app/program.h"
#include "appearance/vesno_glos.h"
#include "appearance/vesno_zad.h"
#include "content/numbers.h"
#include "lesson_window/vesno_gra.h"
#include "tasks_window/vesno_n.h"

namespace {

int pictureNumber(const ListBox& list, int row) {
    return static_cast<int>(numbers::read(list.list(row)));
}

} // namespace

void Vesno_n::wireViewerHandlers() {
    Picture_Vn[0].onClick = [this] { Picture_Vn_Click(); };
    mnu_Pylen_Ekran.onClick = [this] { mnu_Pylen_Ekran_Click(); };
    mnu_Tip_Wid.onClick = [this] { mnu_Tip_Wid_Click(); };
}

void Vesno_n::Picture_Vn_Click() {
    Vesno_Gra& gra = m_program.vesno_gra();
    const PictureBox& shown = Picture_Vn[0];
    if (shown.showsSamePictureAs(gra.Grafika_W[1]))
        return;

    const int t = List_Vn[1].listIndex() + 1;
    switch (PictureSet) {
    case 0:
        ZoomPicture = pictureNumber(gra.Spi_GR[0], TermIndex);
        break;
    case 1:
        ZoomPicture = pictureNumber(gra.Spi_GR[1], t);
        break;
    case 2: {
        // A solution without a picture of its own shows the condition's.
        const int solution = pictureNumber(gra.Spi_GR[2], t);
        const int condition = pictureNumber(gra.Spi_GR[1], t);
        ZoomPicture = solution < 1 && condition > 0 ? condition : solution;
        break;
    }
    default:
        break;
    }
    // A number that names no lesson picture has nothing to enlarge.
    if (ZoomPicture < 1 || !gra.Grafika_G.contains(ZoomPicture))
        return;

    const PictureBox& zoom = gra.Grafika_G[ZoomPicture];
    const double W = zoom.width();
    const double H = zoom.height();
    if (shown.width() > W && shown.height() > H)
        return;
    gra.showAtFullSize(zoom.picture(), W, H, 100, 150);
}

void Vesno_n::mnu_Pylen_Ekran_Click() {
    // Only the answer box may be edited there; nothing typed in the view comes back.
    const bool readOnly = FocusedBox != 0;
    Text_Vn[5].setText(Text_Vn[FocusedBox].text());
    m_program.vesno_zad().Show_text(Text_Vn[5].text(), readOnly);
}

void Vesno_n::mnu_Tip_Wid_Click() {
    Vesno_Glos& viewer = m_program.vesno_glos();
    ListBox& levels = viewer.Wremena[task_table::LevelsView];
    ListBox& kinds = viewer.Wremena[task_table::KindsView];
    levels.clear();
    kinds.clear();
    const int n = List_Vn[1].listCount();
    for (int i = 1; i <= n; ++i) {
        const QString task = QStringLiteral(" за задача ") + numbers::plain(i);
        levels.addItem(QStringLiteral("Сложност ") + viewer.Wremena[task_table::Level].list(i) +
                       task);
        kinds.addItem(viewer.Wremena[task_table::Kind].list(i) + task);
    }
    levels.setListIndex(-1);
    kinds.setListIndex(-1);
    viewer.showModeless();
}
