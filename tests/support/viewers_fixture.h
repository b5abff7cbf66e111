// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tasks_window/vesno_n.h"
#include "tests/support/configuration_builder.h"
#include "tests/support/lesson_fixture.h"

#include <QCoreApplication>
#include <QEvent>

// A lesson started with a configuration that opens everything, for the editor, the focus
// view, the task types viewer and the tasks window's pictures.
class TasksWindowViewersTest : public LessonFixture {
  protected:
    // Every switch on but 31 (the built-in texts are stored plain).
    // The student says "Yes" to every question, so a chosen task is taken at once.
    void start(ConfigurationBuilder builder = ConfigurationBuilder().allSwitches(true)) {
        builder.writeTo(folder());
        program.vesno();
        messages.alwaysAnswer(message_box::Answer::Yes);
    }

    // What the tasks window's own handlers leave behind: the picture set in use, the
    // chosen term, the text box that last had the focus.
    void setPictureState(int set, quint8 term) {
        program.vesno_n().PictureSet = set;
        program.vesno_n().TermIndex = term;
    }
    void setFocusedBox(quint8 box) { program.vesno_n().FocusedBox = box; }

    // Windows that unloaded themselves are deleted when the event loop next runs.
    static void runDeferredDeletes() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};
