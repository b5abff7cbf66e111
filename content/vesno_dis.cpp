/*
 * Builds an invisible window that only holds lesson data for other windows: a plan list and three
 * arrays of hidden text boxes, each filled by this window's name, the control's name and the
 * index. Other windows read these texts by index, for example the plan points' texts.
 */
#include "content/vesno_dis.h"

#include "content/lesson_controls.h"
#include "ui/colors.h"

namespace {
constexpr const char* kWindow = "Vesno_Dis";

TextBox& hiddenText(ControlArray<TextBox>& array, int index, QWidget* surface,
                    const char* control) {
    TextBox& box = array.add(index, surface);
    box.setVisible(false);
    lesson_controls::loadText(box, kWindow, control, index);
    return box;
}
} // namespace

Vesno_Dis::Vesno_Dis(Program&)
    : Form(QStringLiteral("Рарешения за достъп"), 6000, 4000, colors::rgb(192, 192, 192)) {
    ListBox& plan = Plan_Vesno.add(0, surface());
    plan.setVisible(false);
    lesson_controls::loadRows(plan, kWindow, "Plan_Vesno", 0);
    // Point texts run from 0 to 23, so plan point k's text is Podtochki[k]; readers call
    // contains() first for points beyond that.
    for (int i = 0; i <= 23; ++i)
        hiddenText(Podtochki, i, surface(), "Podtochki");
    for (int i = 0; i <= 9; ++i)
        hiddenText(Dopyln_M, i, surface(), "Dopyln_M");
    for (int i = 1; i <= 3; ++i)
        hiddenText(Awtori_Tekst, i, surface(), "Awtori_Tekst");
}
