// Proportional layout: the visible controls of the lesson window and of the tasks window
// keep their proportions to the lesson window's inner size.
#include "app/program.h"
#include "lesson_window/vesno.h"
#include "tasks_window/vesno_n.h"

#include <algorithm>

namespace {

// The captured groups, in slot order.
enum Group : int {
    kLessonTexts,
    kTaskTexts,
    kLessonLabels,
    kTaskCountdown,
    kLessonPicture,
    kTaskPicture,
    kLessonPlan,
    kTaskLists,
    kRibbons,
    kGroupCount
};

} // namespace

void Vesno::forEachCapturedControl(const std::function<void(int slot, Control&)>& visit) {
    Vesno_n& tasks = m_program.vesno_n();
    int s = 0;
    for (int group = 0; group < kGroupCount; ++group) {
        if (group == kRibbons)
            m_firstRibbonSlot = s;
        for (int i = 0; i <= Group_last[group]; ++i, ++s) {
            switch (group) {
            case kLessonTexts:
                visit(s, Text_Ve[i]);
                break;
            case kTaskTexts:
                visit(s, tasks.Text_Vn[i]);
                break;
            case kLessonLabels:
                visit(s, Label_Ve[i]);
                break;
            case kTaskCountdown:
                visit(s, tasks.Chasownik_Label[i]);
                break;
            case kLessonPicture:
                visit(s, Picture_Ve[i]);
                break;
            case kTaskPicture:
                visit(s, tasks.Picture_Vn[i]);
                break;
            case kLessonPlan:
                visit(s, List_Ve[i]);
                break;
            case kTaskLists:
                visit(s, tasks.List_Vn[i]);
                break;
            case kRibbons:
                visit(s, Shape_Lenta[i]);
                break;
            }
        }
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
    // The window is resized once before its load step has captured anything.
    if (!m_layoutCaptured)
        return;
    forEachCapturedControl([this](int s, Control& control) {
        const LayoutRatio& ratio = Layout_ratio[s];
        // A window without inner area puts every control at zero place and size.
        const float W = std::max(0.0f, static_cast<float>(innerWidth()));
        const float H = std::max(0.0f, static_cast<float>(innerHeight()));
        control.move(W / ratio.left, H / ratio.top, W / ratio.width, H / ratio.height);
    });
}

float Vesno::scaledLeft(int s) const {
    return static_cast<float>(innerWidth()) / Layout_ratio[s].left;
}
float Vesno::scaledTop(int s) const {
    return static_cast<float>(innerHeight()) / Layout_ratio[s].top;
}
float Vesno::scaledWidth(int s) const {
    return static_cast<float>(innerWidth()) / Layout_ratio[s].width;
}
float Vesno::scaledHeight(int s) const {
    return static_cast<float>(innerHeight()) / Layout_ratio[s].height;
}
