// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing a glossary term or a task: the definition or the condition with its picture,
// the answer of the task being left kept, the chosen task's countdown started.
#include "app/program.h"
#include "appearance/vesno_glos.h"
#include "appearance/vesno_zad.h"
#include "content/numbers.h"
#include "lesson_window/vesno.h"
#include "lesson_window/vesno_gra.h"
#include "tasks_window/vesno_n.h"

#include <algorithm>
#include <cmath>

namespace {

// Question numbers passed to Greska_Otgowor2, which asks them from the tasks window's catalogue:
// kChangeTask before leaving the running task, kDifficultTask before showing a harder one.
constexpr quint8 kChangeTask = 2;
constexpr quint8 kDifficultTask = 3;

} // namespace

// Index 0 is the term list and 1 the task list; any other index does nothing. A term click records
// the term's row in the lesson's choice list, then shows its definition and picture.
void Vesno_n::List_Vn_Click(int Index) {
    ListBox& choices = m_program.vesno().List_Ve[1];
    if (Index == 0) {
        choices.setList(choice_list::Term, QString::number(List_Vn[0].listIndex()));
        const QString chosen = List_Vn[0].list(List_Vn[0].listIndex());
        Vesno_Glos& glos = m_program.vesno_glos();
        const ListBox& names = glos.glos_All[0];
        // Every row is compared: of two equal names the later one wins.
        for (int i = 0; i < names.listCount(); ++i) {
            if (names.list(i) == chosen) {
                Text_Vn[1].setText(glos.Glos.contains(i) ? glos.Glos[i].text() : QString());
                TermIndex = static_cast<quint8>(i);
            }
        }
        // PictureSet 0 makes ShowPicture read the term column of Spi_GR, at row TermIndex.
        PictureSet = 0;
        ShowPicture(TermIndex);
        return;
    }
    if (Index != 1)
        return;

    // Any task choice hides the authors' solution item; ShowSolution shows it again.
    mnu_ZapReshen[3].setVisible(false);
    const int p = List_Vn[1].listIndex();
    // Clicking the running task's own row asks nothing. Otherwise a No answer returns CurrentTask
    // - 1, the row to go back to, and that is below 1 only when CurrentTask is 0 or 1. Example:
    // running task 1, student picks task 4, answers No: d = 0, so the list returns to row 0 and
    // task 1 stays running. With running task 5, d = 4 and no reset is done here.
    const int d = p + 1 == CurrentTask ? 1 : ConfirmTaskChange();
    if (d < 1) {
        List_Vn[1].setListIndex(0);
        CurrentTask = 1;
        choices.setList(choice_list::RunningTask, QStringLiteral("1"));
    }
    const int t = selectedTask();
    // Listed seconds above 0 mean the task is not over yet, so its answer box is unlocked. TimeUp
    // sets the seconds to 0, and an over task stays locked.
    if (numbers::read(m_program.vesno_glos().Wremena[task_table::Seconds].list(t)) > 0)
        Text_Vn[0].setLocked(false);
    ShowTask();
}

// Returns 1 when the student agrees to the change, else the row of the task to keep.
int Vesno_n::ConfirmTaskChange() {
    // The countdown stands still while the student decides.
    Timer_n.setEnabled(false);
    int d = 1;
    if (Greska_Otgowor2(kChangeTask) != message_box::Answer::Yes) {
        d = CurrentTask < 1 ? 0 : CurrentTask - 1;
        // Selects the shown task again, whose click shows it anew.
        List_Vn[1].setListIndex(d);
    }
    Timer_n.setEnabled(true);
    return d;
}

void Vesno_n::ShowTask() {
    const int t = selectedTask();
    Vesno_Glos& glos = m_program.vesno_glos();
    // A task above level 1 asks first, if the switch is on. A refusal selects the previous task's
    // row again.
    if (numbers::read(glos.Wremena[task_table::Level].list(t)) > 1 &&
        Fn_Switch(Switch::DifficultyQuestion) > 0 &&
        Greska_Otgowor2(kDifficultTask) != message_box::Answer::Yes) {
        List_Vn[1].setListIndex(CurrentTask - 1);
        return;
    }

    // The answer of the task being left is stored at row CurrentTask before CurrentTask changes.
    // The chosen task's answer is read back from row t at the end.
    List_Vn[3].setList(CurrentTask, Text_Vn[0].text());

    ListBox& choices = m_program.vesno().List_Ve[1];
    // The countdown reloads only if t differs from the running task stored in the lesson.
    // mnu_IzhodN_Click stores the list position, one less than the task number, so task 3 stores
    // 2, reads back unequal and restarts its time.
    if (numbers::read(choices.list(choice_list::RunningTask)) != t) {
        Chasownik_Label[0].setCaption(QString());
        LoadTaskTime(1);
    }
    CurrentTask = static_cast<qint16>(t);
    choices.setList(choice_list::RunningTask, QString::number(t));

    // Emptying the hint box lets ShowHint fill it again for this showing.
    for (int box = 2; box <= 4; ++box)
        Text_Vn[box].setText(QString());
    PictureSet = 1;
    ShowPicture(t);

    const Vesno_Zad& zad = m_program.vesno_zad();
    // The condition is rows Redowe_L[1] up to but not including Redowe_L[2], where ShowSolution's
    // rows begin.
    Text_Vn[2].setText(taskRows(t, numbers::readWhole(zad.Redowe_L[1].list(t)),
                                numbers::readWhole(zad.Redowe_L[2].list(t))));

    Text_Vn[0].setText(List_Vn[3].list(t));
}

void Vesno_n::ShowPicture(int k) {
    Vesno_Gra& gra = m_program.vesno_gra();
    // Row k of column PictureSet gives the picture number. Below 1 it shows Grafika_W[1]. The
    // number is capped at 1e9 before the int cast, and a number with no Grafika_G entry shows an
    // empty picture.
    const double v = std::floor(numbers::read(gra.Spi_GR[PictureSet].list(k)));
    if (v < 1) {
        Picture_Vn[0].setPicture(gra.Grafika_W[1].picture());
        return;
    }
    const int n = static_cast<int>(std::min(v, 1e9));
    Picture_Vn[0].setPicture(gra.Grafika_G.contains(n) ? gra.Grafika_G[n].picture() : Picture());
}

void Vesno_n::mnu_All_zadachi_Click() {
    ListBox& tasks = List_Vn[1];
    const int p = tasks.listIndex();
    tasks.clear();
    const ListBox& labels = m_program.vesno_zad().Uslowie_L[0];
    // Row 0 of Uslowie_L[0] is skipped; rows 1 on become the task list.
    for (int i = 1; i < labels.listCount(); ++i)
        tasks.addItem(labels.list(i));
    // Shows the selected task again through its click.
    tasks.setListIndex(p);
    mnu_All_zadachi.setEnabled(false);
    mnu_All_zadachi.setCaption(QStringLiteral("+0 задачи"));
}
