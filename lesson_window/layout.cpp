// SPDX-License-Identifier: GPL-3.0-or-later
// Proportional layout: the visible controls of the lesson window and of the tasks window
// keep their proportions to the lesson window's inner size; while the tasks window is
// shown, its own resize places its controls in the same proportions to its own size.
#include "app/program.h"
#include "lesson_window/vesno.h"
#include "tasks_window/vesno_n.h"

#include <algorithm>
#include <iterator>

namespace {

// How to reach control i of each captured group, the groups in slot order, and whether
// the group lies on the tasks window.
using Reach = Control& (*)(Vesno&, Vesno_n&, int);
struct Group {
    Reach reach;
    bool onTasksWindow;
};
const Group kGroups[] = {
    {[](Vesno& v, Vesno_n&, int i) -> Control& { return v.Text_Ve[i]; }, false},
    {[](Vesno&, Vesno_n& n, int i) -> Control& { return n.Text_Vn[i]; }, true},
    {[](Vesno& v, Vesno_n&, int i) -> Control& { return v.Label_Ve[i]; }, false},
    {[](Vesno&, Vesno_n& n, int i) -> Control& { return n.Chasownik_Label[i]; }, true},
    {[](Vesno& v, Vesno_n&, int i) -> Control& { return v.Picture_Ve[i]; }, false},
    {[](Vesno&, Vesno_n& n, int i) -> Control& { return n.Picture_Vn[i]; }, true},
    {[](Vesno& v, Vesno_n&, int i) -> Control& { return v.List_Ve[i]; }, false},
    {[](Vesno&, Vesno_n& n, int i) -> Control& { return n.List_Vn[i]; }, true},
    {[](Vesno& v, Vesno_n&, int i) -> Control& { return v.Shape_Lenta[i]; }, false},
};
constexpr int kRibbonGroup = 8;

} // namespace

void Vesno::forEachCapturedControl(const std::function<void(int slot, Control&)>& visit,
                                   bool tasksWindowOnly) {
    Vesno_n& tasks = m_program.vesno_n();
    int s = 0;
    for (int group = 0; group < static_cast<int>(std::size(kGroups)); ++group) {
        if (group == kRibbonGroup)
            m_firstRibbonSlot = s;
        for (int i = 0; i <= Group_last[group]; ++i, ++s)
            if (kGroups[group].onTasksWindow || !tasksWindowOnly)
                visit(s, kGroups[group].reach(*this, tasks, i));
    }
}

void Vesno::Capture_layout() {
    Group_last = {1, 4, 3, 0, 0, 0, 0, 1, 3};
    forEachCapturedControl([this](int s, Control& control) {
        const auto W = static_cast<float>(innerWidth());
        const auto H = static_cast<float>(innerHeight());
        Layout_ratio[s] = {
            W / static_cast<float>(control.left()), H / static_cast<float>(control.top()),
            W / static_cast<float>(control.width()), H / static_cast<float>(control.height())};
    });
    m_layoutCaptured = true;
}

void Vesno::Form_Resize() {
    placeCaptured(static_cast<float>(innerWidth()), static_cast<float>(innerHeight()), false);
}

Vesno::Placement Vesno::scaled(int s) const {
    return scaledTo(s, static_cast<float>(innerWidth()), static_cast<float>(innerHeight()));
}

void Vesno::Place_tasks_controls(double width, double height) {
    placeCaptured(static_cast<float>(width), static_cast<float>(height), true);
}

void Vesno::placeCaptured(float width, float height, bool tasksWindowOnly) {
    // The window is resized once before its load step has captured anything.
    if (!m_layoutCaptured)
        return;
    forEachCapturedControl(
        [this, width, height](int s, Control& control) {
            const Placement at = scaledTo(s, width, height);
            control.move(at.left, at.top, at.width, at.height);
        },
        tasksWindowOnly);
}

Vesno::Placement Vesno::scaledTo(int s, float width, float height) const {
    // A window without inner area puts every control at zero place and size.
    const float W = std::max(0.0f, width);
    const float H = std::max(0.0f, height);
    const LayoutRatio& ratio = Layout_ratio[s];
    return {W / ratio.left, H / ratio.top, W / ratio.width, H / ratio.height};
}
