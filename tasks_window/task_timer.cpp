// SPDX-License-Identifier: GPL-3.0-or-later
// The task's own countdown: RemainingTime and HintDelay in seconds, the level's
// multiplier applied, counted down in tenths by Timer_n.
#include "app/program.h"
#include "appearance/vesno_glos.h"
#include "content/numbers.h"
#include "tasks_window/vesno_n.h"
#include "ui/clipboard.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTick = 0.1;

// A level-2 task runs ten times, a level-3 task a thousand times its listed seconds.
double timeMultiplier(double level) {
    if (level > 2)
        return 1000;
    if (level > 1)
        return 10;
    return 1;
}

} // namespace

void Vesno_n::LoadTaskTime(int mode) {
    const int t = selectedTask();
    Vesno_Glos& glos = m_program.vesno_glos();
    const double m = timeMultiplier(numbers::read(glos.Wremena[task_table::Level].list(t)));
    if (mode == 1)
        RemainingTime = m * numbers::read(glos.Wremena[task_table::Seconds].list(t));
    else if (mode == 2)
        HintDelay = m * numbers::read(glos.Wremena[task_table::HintDelay].list(t));
}

void Vesno_n::Timer_n_Timer() {
    clipboard::empty();
    const int t = selectedTask();
    if (t < 1 || !Text_Vn[3].isEmpty())
        return;

    if (Text_Vn[0].locked()) {
        // An over task chosen again: it ends again at once.
        RemainingTime = 0;
        Chasownik_Label[0].setCaption(QString());
        ShowHint();
        ShowSolutionWhereAllowed();
        return;
    }
    if (RemainingTime > 0) {
        RemainingTime -= kTick;
        // Tenths taken from a double can leave a hair below zero on the last counting
        // tick; a countdown never shows "-1".
        Chasownik_Label[0].setCaption(
            QString::number(std::max(0.0, std::floor(RemainingTime)), 'f', 0));
        LoadTaskTime(2);
        // The listed time against the multiplied remaining time, as the lesson counts it.
        Vesno_Glos& glos = m_program.vesno_glos();
        const double elapsed =
            numbers::read(glos.Wremena[task_table::Seconds].list(t)) - RemainingTime;
        if (elapsed - HintDelay > -1 && Fn_Switch(Switch::Hints) > 0) {
            ShowHint();
            glos.Wremena[task_table::HintDelay].setList(t, QStringLiteral("0"));
        }
        return;
    }
    TimeUp();
}

void Vesno_n::TimeUp() {
    Text_Vn[0].setLocked(true);
    const int t = selectedTask();
    Vesno_Glos& glos = m_program.vesno_glos();
    // The task stays over for the rest of the run.
    glos.Wremena[task_table::Seconds].setList(t, QStringLiteral("0"));
    glos.Wremena[task_table::HintDelay].setList(t, QStringLiteral("0"));
    ShowSolutionWhereAllowed();
}

void Vesno_n::ShowSolutionWhereAllowed() {
    // The teacher's switch holds on every path that would show a solution.
    if (Fn_Switch(Switch::Solutions) < 1 && selectedTask() > 1) {
        Text_Vn[3].setText(kNoSolutionAccess);
        return;
    }
    ShowSolution();
}
