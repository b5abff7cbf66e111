// SPDX-License-Identifier: GPL-3.0-or-later
// The hint and the authors' solution of the selected task, and the descrambling of task
// texts that a lesson stores scrambled.
#include "app/program.h"
#include "appearance/vesno_zad.h"
#include "content/numbers.h"
#include "content/scrambling.h"
#include "platform/text_file.h"
#include "tasks_window/vesno_n.h"

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

} // namespace

void Vesno_n::ShowHint() {
    // Once for each showing of a task: choosing a task empties the box.
    if (!Text_Vn[4].isEmpty())
        return;
    const int t = selectedTask();
    const Vesno_Zad& zad = m_program.vesno_zad();
    const int row = Fn_Switch(Switch::ScrambledTexts) > 0 ? 1 : 0;
    const QString hint = zad.Uslowie_L.contains(t) ? zad.Uslowie_L[t].list(row) : QString();
    Text_Vn[4].setText(QStringLiteral("Имате достъп до допълнително упътване за въпроса") +
                       kLineBreak + kLineBreak + Fn_Decrypt(hint));
}

void Vesno_n::ShowSolution() {
    if (!Text_Vn[0].locked())
        return;
    const int t = selectedTask();
    const Vesno_Zad& zad = m_program.vesno_zad();
    const int rows = zad.Uslowie_L.contains(t) ? zad.Uslowie_L[t].listCount() : 0;
    Text_Vn[3].setText(taskRows(t, numbers::readWhole(zad.Redowe_L[2].list(t)), rows));
    PictureSet = 2;
    ShowPicture(t);
    // Now the solution can be written to a file; the next task choice hides the item.
    mnu_ZapReshen[3].setVisible(true);
}

QString Vesno_n::taskRows(int t, int first, int end) const {
    const Vesno_Zad& zad = m_program.vesno_zad();
    const ListBox* rows = zad.Uslowie_L.contains(t) ? &zad.Uslowie_L[t] : nullptr;
    QString text;
    for (int i = first; i < end; ++i)
        text += kLineBreak + Fn_Decrypt(rows ? rows->list(i) : QString());
    return text;
}

QString Vesno_n::Fn_Decrypt(const QString& Tekst_za_dekodirane) const {
    if (Fn_Switch(Switch::ScrambledTexts) < 1)
        return Tekst_za_dekodirane;
    return text_file::fromWindows1251(
        scrambling::descramble(text_file::toWindows1251(Tekst_za_dekodirane)));
}
