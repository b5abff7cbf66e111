// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/check_lesson.h"

#include "content/lesson_data.h"
#include "content/lesson_facts.h"
#include "content/scrambling.h"
#include "platform/text_file.h"

namespace check {

// Builds the check's view of the built-in lesson: its code and task count, plus each task's
// solution rows joined as the lesson saves the authors' solution.
CheckLesson builtInCheckLesson() {
    const LessonFacts facts = builtInLesson();
    CheckLesson lesson;
    lesson.code = facts.code;
    lesson.taskCount = facts.taskCount;
    const QStringList starts = lesson_data::rows("Vesno_Zad", "Redowe_L", 2);
    for (int t = 1; t <= facts.taskCount; ++t) {
        const QStringList rows = lesson_data::rows("Vesno_Zad", "Uslowie_L", t);
        bool ok = false;
        // A missing or non-numeric start leaves ok false, so the loop starts at rows.size() and
        // that task's solution is empty.
        const int first = starts.value(t).trimmed().toInt(&ok);
        // The solution box: every row from the solution's first, each after a line break.
        QByteArray solution;
        for (qsizetype i = ok ? first : rows.size(); i < rows.size(); ++i) {
            const QByteArray row = text_file::toWindows1251(rows[i]);
            // Each row is preceded by CR LF, so rows "a", "b" give "\r\na\r\nb". Descrambling
            // works on the encoded bytes.
            solution += "\r\n" + (facts.textsScrambled ? scrambling::descramble(row) : row);
        }
        lesson.authorsSolutions << solution;
    }
    return lesson;
}

} // namespace check
