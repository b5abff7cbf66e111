// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/message_box.h"

#include <QString>
#include <QStringList>

// The lesson's two catalogues of messages: one of the lesson window, one of the tasks
// window. A code selects the lines, the buttons, the icon and the default button.
namespace messages {

enum class Catalogue { LessonWindow, TasksWindow };

struct Message {
    QStringList lines;
    int style = 0;
};

inline const QString kTitle = QStringLiteral("Електронен урок");

// The message of a code; a code that the catalogue lacks gives an empty OK box.
Message find(Catalogue catalogue, quint8 code);

// Shows the message and gives the answer: Yes for the Yes button, otherwise No.
message_box::Answer ask(Catalogue catalogue, quint8 code);

} // namespace messages
