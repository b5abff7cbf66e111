// SPDX-License-Identifier: GPL-3.0-or-later
// The "Запис" commands: the condition with the answer, the answer alone, or the authors'
// solution, written to the task's text file in the lesson folder.
#include "app/program.h"
#include "content/messages.h"
#include "lesson_window/vesno_gra.h"
#include "platform/text_file.h"
#include "platform/whole_file.h"
#include "tasks_window/vesno_n.h"
#include "ui/message_box.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Task 3 gives "03", task 12 "12", task 123 "23", no task "00".
QString twoDigits(int task) {
    if (task < 10)
        return QStringLiteral("0") + QString::number(task % 10);
    return QString::number(task).right(2);
}

} // namespace

void Vesno_n::mnu_ZapReshen_Click(int Index) {
    MakeAnswerFileName();
    if (!List_Vn[1].enabled())
        List_Vn[1].setEnabled(true);
    if (Index >= 1 && Index <= 3)
        WriteAnswerFile(Index);
}

void Vesno_n::MakeAnswerFileName() {
    AnswerFileName = m_program.vesno_gra().Spi_GR[number_lists::LessonCode].list(0) +
                     QLatin1Char('_') + twoDigits(selectedTask()) + QStringLiteral(".TXT");
}

bool Vesno_n::mayReplaceWithSolution() {
    // A link or a device is refused by the save itself, which says why; it is not read.
    const QFileInfo info(AnswerFileName);
    if (!refusedSaveTarget(AnswerFileName).isEmpty() || !info.isFile())
        return true;
    QFile old(AnswerFileName);
    // An empty file or the solution itself loses nothing; anything else is the student's
    // own work and is kept unless the student agrees to lose it.
    const bool nothingToLose =
        old.open(QIODevice::ReadOnly) &&
        (old.size() == 0 || old.readAll() == text_file::toWindows1251(Text_Vn[3].text()));
    if (nothingToLose)
        return true;
    return message_box::show(messages::kTitle,
                             QStringLiteral("Във файла „%1“ е записан Вашият отговор.\r\n"
                                            "Да бъде ли заменен с решението на автора?")
                                 .arg(AnswerFileName),
                             message_box::kYesNoDefaultNo) == message_box::Answer::Yes;
}

void Vesno_n::WriteAnswerFile(int mode) {
    text_file::Writer file(AnswerFileName);
    if (mode == 3 && !mayReplaceWithSolution())
        return;
    if (mode == 1) {
        file.writeLine(QStringLiteral("Условие на задачата:"));
        const QString condition = Text_Vn[2].text();
        file.write(condition);
        // The label gets a line of its own, also after a condition whose last row has no
        // line break.
        if (!condition.isEmpty() && !condition.endsWith(QLatin1Char('\n')))
            file.writeLine(QString());
        file.writeLine(QStringLiteral("Представено решение:"));
    }
    if (mode < 3)
        file.write(Text_Vn[0].text());
    if (mode == 3)
        file.write(Text_Vn[3].text());

    // The old file is replaced whole or not at all; the answer stays in the window.
    const QString reason = file.save();
    if (!reason.isEmpty()) {
        message_box::show(messages::kTitle,
                          QStringLiteral("Файлът „%1“ не можа да бъде записан (%2).\r\n"
                                         "Отговорът Ви остава в програмата, а по-ранният "
                                         "файл – непроменен.\r\n"
                                         "Проверете дали папката позволява запис и има "
                                         "свободно място, и запишете отново.")
                              .arg(AnswerFileName, reason),
                          message_box::kCriticalOk);
        return;
    }
    // The teachers' machines read Windows-1251; say what it could not hold.
    const QString missing = text_file::charactersOutsideWindows1251(file.text());
    if (!missing.isEmpty()) {
        QStringList shown;
        for (const char32_t codePoint : missing.toUcs4())
            shown << QString::fromUcs4(&codePoint, 1);
        message_box::show(messages::kTitle,
                          QStringLiteral("Файлът „%1“ е записан, но тези знаци не могат да "
                                         "се запишат в него и са заменени с „?“:\r\n%2")
                              .arg(AnswerFileName, shown.join(QLatin1Char(' '))),
                          message_box::kPlainOk);
    }
}
