// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/messages.h"

#include "ui/message_box.h"

namespace messages {
namespace {

using message_box::kCriticalOk;
using message_box::kCriticalOkSecondDefault;
using message_box::kPlainOk;
using message_box::kYesNoDefaultNo;

// Pairs a code with its message. find scans in order, so if a code appeared twice the first entry
// would win.
struct Entry {
    quint8 code;
    Message message;
};

// Built once, on the first call, and then handed out by reference. Codes 1, 3 and 27 carry their
// own number as the first line of the box; codes 2, 6 and 8 do not.
const QList<Entry>& lessonWindowCatalogue() {
    static const QList<Entry> entries = {
        {1,
         {{QStringLiteral("1"), QStringLiteral("Липсва съответстващ конфигурационен файл  "),
           QStringLiteral("Моля, копирайте изпълнимия и коректния конфигурационен файл"),
           QStringLiteral("в основната директория на урока ")},
          kCriticalOkSecondDefault}},
        {2, {{QStringLiteral("Желаете ли изход от урока?")}, kYesNoDefaultNo}},
        {3,
         {{QStringLiteral("3"), QStringLiteral("Използваният конфигурационния файл е некоректен!"),
           QStringLiteral("Кодът на несъответствие е: "),
           QStringLiteral("Моля, минете през режим Настройка.")},
          kCriticalOkSecondDefault}},
        {6,
         {{QStringLiteral("Моля, бъдете търпеливи до завършване на "),
           QStringLiteral("записа от въведените отговори!"),
           QStringLiteral("Щракнете клавиша Ok за начало на процеса")},
          kCriticalOk}},
        {8, {{QStringLiteral("Да премина ли към следващия въпрос?")}, kYesNoDefaultNo}},
        {27,
         {{QStringLiteral("27"),
           QStringLiteral("Нужно е да аргументирате отговора си като напишете"),
           QStringLiteral("в текстовото поле кратък текст за обяснение."),
           QStringLiteral("Липсата на доводи ще намали оценката Ви!")},
          kPlainOk}},
    };
    return entries;
}

// Codes 2 and 3 also exist in the lesson window's list with other texts, so the catalogue passed
// to find decides which one is shown.
const QList<Entry>& tasksWindowCatalogue() {
    static const QList<Entry> entries = {
        {2, {{QStringLiteral("Да премина ли към друга задача?")}, kYesNoDefaultNo}},
        {3,
         {{QStringLiteral("Задачата е с повишена трудност! "),
           QStringLiteral("Смятате ли, че ще се справите?")},
          kYesNoDefaultNo}},
    };
    return entries;
}

} // namespace

// Any catalogue other than LessonWindow reads the tasks window's list.
Message find(Catalogue catalogue, quint8 code) {
    const QList<Entry>& entries =
        catalogue == Catalogue::LessonWindow ? lessonWindowCatalogue() : tasksWindowCatalogue();
    for (const Entry& entry : entries)
        if (entry.code == code)
            return entry.message;
    // A code not in the list gives no lines and style 0.
    return {{}, 0};
}

message_box::Answer ask(Catalogue catalogue, quint8 code) {
    const Message message = find(catalogue, code);
    // The lines become one text joined by CR LF, so a message of four lines shows three breaks.
    const auto answer =
        message_box::show(kTitle, message.lines.join(QLatin1String("\r\n")), message.style);
    // An OK box answers as a No would: nothing was agreed to.
    return answer == message_box::Answer::Yes ? message_box::Answer::Yes : message_box::Answer::No;
}

} // namespace messages
