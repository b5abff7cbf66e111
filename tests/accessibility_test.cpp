// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance/cwiat.h"
#include "appearance/vesno_glos.h"
#include "appearance/vesno_zad.h"
#include "content/lesson_facts.h"
#include "lesson_window/vesno.h"
#include "lesson_window/vesno_gra.h"
#include "settings/settings_window.h"
#include "tasks_window/vesno_n.h"
#include "tests/support/lesson_fixture.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QWidget>
#include <algorithm>

namespace {

// The controls a student meets in a window: the visible widgets placed on its surface
// (a scroll area's own parts belong to it, and are not walked into).
std::vector<QWidget*> controlsOf(Form& window) {
    // Only the surface's direct children are taken, so the inner parts of a scroll area or other
    // compound control are never checked on their own; isVisibleTo judges against the window, so a
    // control counts even while the window itself is not shown.
    std::vector<QWidget*> found;
    for (QWidget* w : window.surface()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisibleTo(&window))
            found.push_back(w);
    return found;
}

// Class name plus the top-left corner in the parent's coordinates, e.g. "QLabel at 16,120", so a
// failure message points at one control on the form.
std::string describe(const QWidget* w) {
    return std::string(w->metaObject()->className()) + " at " + std::to_string(w->geometry().x()) +
           "," + std::to_string(w->geometry().y());
}

class Accessibility : public LessonFixture {
  protected:
    // The switches are set in the constructor, before any test body reaches a window through
    // windows().
    Accessibility() { writeOpenConfiguration(); }
    void writeOpenConfiguration();

    // The pointers refer to windows held by program, so they stay valid for the fixture's life;
    // the name in each pair only labels failure messages.
    std::vector<std::pair<const char*, Form*>> windows() {
        program.vesno();
        return {{"Vesno", &program.vesno()},         {"Vesno_n", &program.vesno_n()},
                {"Vesno_Zad", &program.vesno_zad()}, {"Vesno_Glos", &program.vesno_glos()},
                {"Cwiat", &program.cwiat()},         {"Vesno_Gra", &program.vesno_gra()}};
    }
};

void Accessibility::writeOpenConfiguration() {
    for (int k = 1; k <= 40; ++k)
        setSwitch(k, true);
}

TEST_F(Accessibility, EveryVisibleControlOfEveryWindowHasANameAndTheToolTipAsDescription) {
    for (auto [name, window] : windows()) {
        const auto controls = controlsOf(*window);
        // A window with no visible controls fails here, so the inner loop cannot pass by checking
        // nothing.
        EXPECT_FALSE(controls.empty()) << name;
        for (QWidget* w : controls) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
            ASSERT_NE(face, nullptr) << name << ": " << describe(w);
            EXPECT_FALSE(face->text(QAccessible::Name).trimmed().isEmpty())
                << name << ": unnamed " << describe(w);
            if (const auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
                EXPECT_EQ(face->text(QAccessible::Name), label->text())
                    << name << ": a label is called by its caption";
            }
            if (!w->toolTip().isEmpty()) {
                // simplified() trims and collapses runs of whitespace, so a tool tip "Save\n
                // answer" must appear as the description "Save answer".
                EXPECT_EQ(face->text(QAccessible::Description), w->toolTip().simplified())
                    << name << ": " << describe(w);
            }
        }
    }
}

TEST_F(Accessibility, EveryMenuItemCanBeReachedWithAnAltLetter) {
    for (auto [name, window] : windows()) {
        // levels works as a stack: the menu bar's items come first, and each submenu's items are
        // pushed as its item is met, so menus at any depth are checked.
        std::vector<QList<QAction*>> levels{window->menuBar()->actions()};
        while (!levels.empty()) {
            const QList<QAction*> actions = levels.back();
            levels.pop_back();
            // letters starts empty for each menu, so two items may share a letter only when they
            // sit in different menus.
            QList<QKeySequence> letters;
            for (QAction* action : actions) {
                // QKeySequence::mnemonic gives Alt plus the character after a single '&' in the
                // text, e.g. "&Файл" gives Alt+Ф, and an empty sequence when the text marks none.
                const QKeySequence letter = QKeySequence::mnemonic(action->text());
                EXPECT_FALSE(letter.isEmpty()) << name << ": " << action->text().toStdString();
                EXPECT_FALSE(letters.contains(letter))
                    << name << ": two items share the letter of " << action->text().toStdString();
                letters.append(letter);
                if (action->menu())
                    levels.push_back(action->menu()->actions());
            }
        }
    }
}

TEST_F(Accessibility, TheTabKeyFollowsTheReadingOrder) {
    for (auto [name, window] : windows()) {
        window->showModeless();
        std::vector<QWidget*> focusable;
        for (QWidget* w : controlsOf(*window))
            if (w->focusPolicy() & Qt::TabFocus)
                focusable.push_back(w);
        if (focusable.size() < 2)
            continue;
        // Top to bottom, and left to right along a line.
        std::vector<QWidget*> reading = focusable;
        // Tops within 4 pixels count as one line, ordered by left edge: tops 100 and 103 with
        // lefts 200 and 10 put the left-10 control first, while tops 100 and 110 are ordered by
        // top alone.
        std::stable_sort(reading.begin(), reading.end(), [](QWidget* a, QWidget* b) {
            const QRect ra = a->geometry(), rb = b->geometry();
            if (std::abs(ra.top() - rb.top()) > 4)
                return ra.top() < rb.top();
            return ra.left() < rb.left();
        });
        for (size_t i = 0; i + 1 < reading.size(); ++i) {
            // From each control the chain is followed past widgets that are not tested controls;
            // the first tested one met must be the next in reading order. The last control's wrap
            // to the first is not checked.
            QWidget* next = reading[i]->nextInFocusChain();
            // The chain is circular: meeting reading[i] again ends the walk after a full lap with
            // no other tested control found.
            while (next && std::find(focusable.begin(), focusable.end(), next) == focusable.end() &&
                   next != reading[i])
                next = next->nextInFocusChain();
            EXPECT_EQ(next, reading[i + 1]) << name << ": after " << describe(reading[i])
                                            << " comes " << (next ? describe(next) : "nothing")
                                            << " instead of " << describe(reading[i + 1]);
        }
        window->hide();
    }
}

} // namespace

namespace {

// The settings tool's window is laid out by Qt, not placed in twips: every input in it,
// in the tables' cells too, must be named.
TEST(SettingsWindowAccessibility, EveryInputHasAName) {
    SettingsWindow window{builtInLesson()};
    window.show();
    int inputs = 0;
    // Unlike controlsOf, this walks every descendant, so inputs nested at any depth are counted.
    for (QWidget* w : window.findChildren<QWidget*>()) {
        const bool input = qobject_cast<QAbstractButton*>(w) ||
                           qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QLineEdit*>(w) ||
                           qobject_cast<QTableWidget*>(w);
        // A spin box's own line edit and a table's corner belong to their control.
        if (!input || !w->isVisibleTo(&window) || w->objectName().startsWith("qt_") ||
            w->inherits("QTableCornerButton"))
            continue;
        ++inputs;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(face, nullptr);
        EXPECT_FALSE(face->text(QAccessible::Name).trimmed().isEmpty())
            << "unnamed " << w->metaObject()->className() << " " << w->objectName().toStdString()
            << " under " << (w->parentWidget() ? w->parentWidget()->metaObject()->className() : "");
    }
    // More than 40 inputs must have been checked, so a walk that finds few or none fails instead
    // of passing.
    EXPECT_GT(inputs, 40);
}

} // namespace
