// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson_window/vesno_dis.h"

#include "content/lesson_controls.h"
#include "ui/colors.h"

namespace {
// The owner name passed, with each array's own name, to every lesson_controls helper call below.
constexpr const char* kVesnoDis = "Vesno_Dis";
} // namespace

// A grey 6000 × 4000 window with only hidden controls: Awtori_Tekst starts at index 1, matching
// the "Автори" menu items 1..3.
Vesno_Dis::Vesno_Dis(Program&)
    : Form(QStringLiteral("Рарешения за достъп"), 6000, 4000, colors::rgb(192, 192, 192)) {
    lesson_controls::addHiddenList(Plan_Vesno, 0, kVesnoDis, "Plan_Vesno");
    for (int i = 0; i <= 23; ++i)
        lesson_controls::addHiddenText(Podtochki, i, kVesnoDis, "Podtochki");
    for (int i = 0; i <= 9; ++i)
        lesson_controls::addHiddenText(Dopyln_M, i, kVesnoDis, "Dopyln_M");
    for (int i = 1; i <= 3; ++i)
        lesson_controls::addHiddenText(Awtori_Tekst, i, kVesnoDis, "Awtori_Tekst");
}
