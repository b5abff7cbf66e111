// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace message_box {
namespace {

// Builds a modal box over the active window and turns the button that closed it into an Answer.
Answer showReal(const Request& request) {
    QString text = request.text;
    // Line breaks given as CR LF become single line feeds before the box shows the text.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // Critical is the only icon mapped; any other style shows none. The box starts with no
    // standard buttons, so the buttons added below are its only ones.
    QMessageBox box(request.style.icon == Icon::Critical ? QMessageBox::Critical
                                                         : QMessageBox::NoIcon,
                    request.title, text, QMessageBox::NoButton, QApplication::activeWindow());
    if (request.style.buttons == Buttons::YesNo) {
        QPushButton* yes = box.addButton(QStringLiteral("&Да"), QMessageBox::YesRole);
        QPushButton* no = box.addButton(QStringLiteral("&Не"), QMessageBox::NoRole);
        // Only defaultButton 1 picks the second button; 0 and 2 both pick the first, since this
        // box has no third.
        box.setDefaultButton(request.style.defaultButton == 1 ? no : yes);
        box.setEscapeButton(no);
        box.exec();
        // Anything but the yes button, Escape and the close box included, answers No.
        return box.clickedButton() == yes ? Answer::Yes : Answer::No;
    }
    if (request.style.buttons == Buttons::YesNoCancel) {
        QPushButton* yes = box.addButton(QStringLiteral("&Да"), QMessageBox::YesRole);
        QPushButton* no = box.addButton(QStringLiteral("&Не"), QMessageBox::NoRole);
        QPushButton* cancel = box.addButton(QStringLiteral("Отказ"), QMessageBox::RejectRole);
        const QList<QPushButton*> buttons = {yes, no, cancel};
        // Index 0, 1 or 2 picks yes, no or cancel; any other index falls back to yes.
        box.setDefaultButton(buttons.value(request.style.defaultButton, yes));
        // Escape and the close box leave everything as it was.
        box.setEscapeButton(cancel);
        box.exec();
        // Any close that is not a click on yes or no ends as Cancel.
        return box.clickedButton() == yes  ? Answer::Yes
               : box.clickedButton() == no ? Answer::No
                                           : Answer::Cancel;
    }
    // Every other buttons value gets one button, and the answer is Ok however the box is closed.
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
    return Answer::Ok;
}

// A function-local static, built on first use and shared by every call of show and setHandler; it
// stays empty until a handler is set.
Handler& currentHandler() {
    static Handler handler;
    return handler;
}

} // namespace

// For 260: 260 & 0x7 is 4, giving YesNo; 260 & 0x70 is 0, giving no icon; 260 & 0x300 is 256,
// making the second button the default.
Style Style::fromValue(int value) {
    Style style;
    style.buttons = (value & 0x7) == 4   ? Buttons::YesNo
                    : (value & 0x7) == 3 ? Buttons::YesNoCancel
                                         : Buttons::Ok;
    // Only exactly 16 in these bits gives the icon.
    style.icon = (value & 0x70) == 16 ? Icon::Critical : Icon::None;
    // Both bits set, 768, falls back to the first button.
    style.defaultButton = (value & 0x300) == 256 ? 1 : (value & 0x300) == 512 ? 2 : 0;
    return style;
}

Answer show(const QString& title, const QString& text, int styleValue) {
    const Request request{title, text, Style::fromValue(styleValue)};
    const Handler& handler = currentHandler();
    // A set handler answers in place of the real box and is never combined with it.
    return handler ? handler(request) : showReal(request);
}

void setHandler(Handler handler) { currentHandler() = std::move(handler); }

} // namespace message_box
