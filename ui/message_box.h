// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

// Message boxes go through one replaceable handler: the program shows a real modal box,
// tests answer from a script and record what was asked.
namespace message_box {

enum class Buttons { Ok, YesNo, YesNoCancel };
enum class Icon { None, Critical };
enum class Answer { Ok, Yes, No, Cancel };

// The box a style value asks for: buttons in its low bits, the icon in 16, the default
// button in 256 (the second button) or 512 (the third).
struct Style {
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    int defaultButton = 0; // 0 the first, 1 the second, 2 the third

    static Style fromValue(int value);
};

// The lesson's style values by name, and the settings tool's question before it closes.
enum StyleValue : int {
    kYesNoCancel = 3,
    kCriticalOk = 16,
    kPlainOk = 256,
    kYesNoDefaultNo = 260,
    kCriticalOkSecondDefault = 272,
};

struct Request {
    QString title;
    QString text;
    Style style;
};

using Handler = std::function<Answer(const Request&)>;

Answer show(const QString& title, const QString& text, int styleValue);

// Replaces the handler; an empty handler restores the real message box.
void setHandler(Handler handler);

} // namespace message_box
