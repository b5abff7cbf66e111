// SPDX-License-Identifier: GPL-3.0-or-later
// The plan list: filling it at start and choosing a point.
#include "app/program.h"
#include "appearance/vesno_glos.h"
#include "content/numbers.h"
#include "lesson_window/vesno.h"
#include "lesson_window/vesno_dis.h"
#include "lesson_window/vesno_gra.h"

#include <algorithm>
#include <cmath>

namespace {
// A shown plan item begins with its order key: three digits and a blank.
constexpr int kOrderKeyLength = 4;
} // namespace

void Vesno::Fill_plan() {
    const ListBox& plan = m_program.vesno_dis().Plan_Vesno[0];
    ListBox& sorter = List_Ve[2];
    // Items beyond the plan tables' last point are not offered.
    int c = Plan_count + 1;
    for (int i = 1; i <= Plan_count; ++i) {
        const QString item = plan.list(i);
        if (isShownPoint(item))
            sorter.addItem(item);
        else
            --c;
    }
    // The sorter's own first row begins with blanks and so stays ahead of every key.
    for (int i = 1; i <= c - 1; ++i)
        List_Ve[0].addItem(sorter.list(i).mid(kOrderKeyLength));

    Text_Ve[0].setText(plan.list(0));
    Picture_no =
        std::trunc(numbers::read(m_program.vesno_gra().Spi_GR[number_lists::FirstPicture].list(0)));
    showPlanPicture(Picture_no);
}

void Vesno::showPlanPicture(double number) {
    Vesno_Gra& gra = m_program.vesno_gra();
    const int n = static_cast<int>(std::clamp(number, -1.0, 1.0e6));
    if (n > 0 && gra.Grafika_G.contains(n)) {
        Picture_Ve[0].setPicture(gra.Grafika_G[n].picture());
        Picture_src = 1;
        return;
    }
    // A number without a picture of that number shows the default picture, as 0 does.
    if (n > 0)
        Picture_no = 0;
    Picture_Ve[0].setPicture(gra.Grafika_W[1].picture());
}

void Vesno::List_Ve_Click(int /*Index*/) {
    // 1. The learning material may be closed.
    if (Read_switch(Switch::Plan) < 1)
        return;

    // 2. The chosen point by its place in the shown list
    const ListBox& plan = m_program.vesno_dis().Plan_Vesno[0];
    const int n = plan.listCount() - 1;
    const int k = List_Ve[0].listIndex() + 1;
    if (k < 1 || k > kMostPlanPoints)
        return;
    Point_time[0] = static_cast<qint16>(k);

    // 3, 4. Its text, by the plan item whose end matches the title; the last match wins,
    // and the topic takes part.
    const QString sel = List_Ve[0].list(k - 1);
    const qsizetype L = sel.size();
    int m = 0;
    bool matched = false;
    for (int i = 0; i <= n; ++i) {
        if (plan.list(i).right(L) == sel) {
            m = i;
            matched = true;
        }
    }
    if (matched) {
        const Vesno_Dis& dis = m_program.vesno_dis();
        Text_Ve[1].setText(dis.Podtochki.contains(m) ? dis.Podtochki[m].text() : QString());
    }

    // 5. Its picture, by the same plan item
    Picture_no = std::trunc(numbers::read(m_program.vesno_gra().Spi_GR[3].list(m)));
    showPlanPicture(Picture_no);

    // 6. Its countdown, unless its time has run out already
    if (Point_done[k] == 0) {
        double t = Read_switch(Switch::ResumePoint) < 1
                       ? numbers::roundHalfEven(numbers::read(
                             m_program.vesno_glos().Wremena[task_table::ViewingTimes].list(k)))
                       : Point_time[k];
        // A point shorter than a second still runs for one, so that it can be covered and
        // the time ribbon's step is never divided by zero.
        t = std::clamp(t, 1.0, 32767.0);
        Point_time[k] = static_cast<qint16>(t);
        Countdown_len = static_cast<qint16>(t);
        Reset_time_ribbon(m_firstRibbonSlot);
    }

    // 7. The plan stays locked until the point is covered.
    if (Read_switch(Switch::PlanDuringPoint) < 1)
        List_Ve[0].setEnabled(false);
}
