// SPDX-License-Identifier: GPL-3.0-or-later
// The countdown of the chosen plan point and the two ribbons that show it: the time
// ribbon (remaining and elapsed seconds) and the plan ribbon (covered and uncovered points).
#include "content/numbers.h"
#include "lesson_window/vesno.h"
#include "ui/clipboard.h"

namespace {

enum TimeRibbon { kRest = 0, kFill = 1 };
enum PlanRibbon { kUncovered = 2, kCovered = 3 };

// Whole-number division of a ribbon's length by a count, the remainder dropped.
float wholeSteps(float length, int count) {
    if (count < 1)
        return 0;
    return static_cast<float>(static_cast<qint64>(numbers::roundHalfEven(length)) / count);
}

} // namespace

void Vesno::Timer1_Timer() {
    ++Tick_count;
    clipboard::empty();
    // Seconds are counted from the timer's start, not from the choice of a point.
    if (Tick_count % 10 == 0)
        Point_tick();
}

void Vesno::Point_tick() {
    if (Point_time[0] == 0)
        return;
    const int k = List_Ve[0].listIndex() + 1;
    if (k < 1 || k > kMostPlanPoints)
        return;
    if (Point_time[k] == 0) {
        Stop_point_timing();
        return;
    }
    if (Point_time[k] > 0 && Read_switch(Switch::TimeRibbon) >= 1) {
        Shape_Lenta[kRest].setVisible(true);
        Shape_Lenta[kFill].setVisible(true);
        mnu_Wyprosi.setEnabled(false);
    }
    --Point_time[k];

    RibbonState& r = Ribbon_state;
    r.Fill_top -= r.Time_step;
    r.Rest_height -= r.Time_step;
    if (r.Rest_height < 1)
        r.Rest_height = 0;
    r.Fill_height += r.Time_step;
    Shape& rest = Shape_Lenta[kRest];
    rest.move(rest.left(), rest.top(), rest.width(), r.Rest_height);
    Shape& fill = Shape_Lenta[kFill];
    fill.move(fill.left(), r.Fill_top, fill.width(), r.Fill_height);

    if (Point_time[k] == 0) {
        Point_done[k] = 1;
        --Point_done[0];
        if (Point_done[0] == 0)
            mnu_Wyprosi.setEnabled(true);
        if (Read_switch(Switch::TasksAnyTime) >= 1)
            mnu_Wyprosi.setEnabled(true);
        Advance_plan_ribbon();
    }
}

void Vesno::Stop_point_timing() {
    Shape_Lenta[kRest].setVisible(false);
    Shape_Lenta[kFill].setVisible(false);
    List_Ve[0].setEnabled(true);
}

void Vesno::Reset_time_ribbon(int s) {
    RibbonState& r = Ribbon_state;
    r.Fill_top = scaled(s + 1).top;
    r.Rest_height = scaled(s).height;
    r.Fill_height = scaled(s + 1).height;
    r.Time_step = wholeSteps(r.Rest_height, Countdown_len);
}

void Vesno::Advance_plan_ribbon() {
    Shape& uncovered = Shape_Lenta[kUncovered];
    Shape& covered = Shape_Lenta[kCovered];
    if (Read_switch(Switch::PlanRibbon) < 1) {
        uncovered.setVisible(false);
        covered.setVisible(false);
        return;
    }
    uncovered.setVisible(true);
    covered.setVisible(true);
    Label_Ve[1].setToolTip(QStringLiteral(" Лявата (зелената) част представя какъв материал от "
                                          "плана е преминат, а дясната (червената) оставащият "));

    RibbonState& r = Ribbon_state;
    if (r.Points_counted > static_cast<float>(m_shownPoints - 1))
        return;
    r.Points_counted += 1;
    r.Rest_left += r.Plan_step;
    r.Rest_width -= r.Plan_step;
    if (r.Rest_width < 10) {
        r.Rest_width = 0;
        uncovered.setVisible(false);
    }
    r.Done_width += r.Plan_step;
    uncovered.move(r.Rest_left, uncovered.top(), r.Rest_width, uncovered.height());
    covered.move(covered.left(), covered.top(), r.Done_width, covered.height());
}

void Vesno::Init_ribbons() {
    const int uncovered = m_firstRibbonSlot + kUncovered;
    const int covered = m_firstRibbonSlot + kCovered;
    RibbonState& r = Ribbon_state;
    r.Rest_left = scaled(uncovered).left;
    r.Rest_width = scaled(uncovered).width;
    r.Done_width = scaled(covered).width;
    r.Points_counted = 0;
    // Placeholders are never covered, so the ribbon is shared among the shown points.
    m_shownPoints = shownPointCount();
    r.Plan_step = wholeSteps(scaled(uncovered).width, m_shownPoints);
}
