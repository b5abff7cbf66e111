// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/synthetic_class.h"

#include "check/check_lesson.h"
#include "content/lesson_data.h"
#include "content/numbers.h"
#include "content/scrambling.h"
#include "platform/text_file.h"
#include "platform/whole_file.h"

#include <QDir>
#include <QStringList>
#include <random>

namespace synthetic_class {

namespace {

// Builds a made-up class on disk for measuring the check: one folder per student, each with
// per-task answer files and an OTCHET.TXT exit summary. make first reads every task's condition
// and solution text from the lesson data. Then, for each student task, it draws a planted case
// from a seeded mt19937, and a second roll chooses how the answer is stored. programOf turns the
// planted case into program text. Made counts what was planted and written, and keeps the reason
// of the last write that failed.
const QStringList kNames = {
    "Александър Иванов", "Мария Петрова",       "Георги Димитров",   "Елена Николова",
    "Иван Стоянов",      "Десислава Георгиева", "Николай Христов",   "Виктория Тодорова",
    "Мартин Илиев",      "Габриела Атанасова",  "Стефан Петков",     "Йоана Ангелова",
    "Калоян Маринов",    "Теодора Колева",      "Даниел Попов",      "Радостина Василева",
    "Симеон Костов",     "Никол Станчева",      "Борислав Йорданов", "Цветелина Русева",
    "Кристиян Михайлов", "Ива Кирилова",        "Емил Добрев",       "Петя Славова",
    "Пламен Радев",      "Гергана Милева",      "Любомир Ганев",     "Ралица Денева",
    "Светослав Борисов", "Анна-Мария Цветкова"};

// The task's rows as the lesson shows them: plain text, whatever way they are stored.
QStringList taskRows(int task) {
    // descramble works on bytes, so a scrambled row is encoded to Windows-1251, descrambled and
    // decoded back, giving the plain text the lesson shows.
    QStringList rows = lesson_data::rows("Vesno_Zad", "Uslowie_L", task);
    if (lesson_data::taskTextsScrambled())
        for (QString& row : rows)
            row = text_file::fromWindows1251(scrambling::descramble(text_file::toWindows1251(row)));
    return rows;
}

// List 1 gives a task's first condition row and list 2 its first solution row, both read as row
// indexes. A missing entry comes back from value() as an empty string and reads as 0.
int rowOf(int list, int task) {
    return lesson_data::rows("Vesno_Zad", "Redowe_L", list).value(task).trimmed().toInt();
}

struct Task {
    QString condition; // the condition box, as shown
    QString solution;  // the program as a student types it
};

Task taskOf(int task) {
    const QStringList rows = taskRows(task);
    const int condition = rowOf(1, task);
    const int solution = rowOf(2, task);
    // The condition is the rows from the condition start up to the solution start; the solution is
    // every row from there to the end. With starts 2 and 22, rows 2..21 are the condition and rows
    // 22 onward the solution, joined with CR LF.
    return {rows.mid(condition, solution - condition).join(QStringLiteral("\r\n")),
            rows.mid(solution).join(QStringLiteral("\r\n"))};
}

// The authors' program with its main renamed, so that a main of the student's can call it.
QString renamedMain(const QString& solution) {
    QString text = solution;
    // Only the exact text "int main()" is renamed, every occurrence of it; <cstdio> is prepended
    // because the appended mains call std::puts.
    text.replace(QStringLiteral("int main()"), QStringLiteral("int authors_main()"));
    return QStringLiteral("#include <cstdio>\r\n") + text + QStringLiteral("\r\n");
}

QString programOf(Planted planted, const Task& task, const QString& student, int t) {
    switch (planted) {
    case Planted::OwnSolution:
        // The header names the student and the task, so each student's text differs from every
        // other's even though the program is the same.
        return QStringLiteral("// %1, задача %2\r\n").arg(student).arg(t) + task.solution;
    case Planted::CopiedSolution:
        // Every student gets the same header, so all copies of a task are identical text across
        // the class.
        return QStringLiteral("// решено в час\r\n") + task.solution;
    case Planted::WrongAnswer:
        // The authors' output comes first, then an extra "0" line; the authors' exit code is kept.
        return renamedMain(task.solution) +
               QStringLiteral("int main() {\r\n    int r = authors_main();\r\n"
                              "    std::puts(\"0\");\r\n    return r;\r\n}\r\n");
    case Planted::EndlessLoop:
        // n is unsigned, so n >= 0 is always true; volatile keeps the compiler from dropping the
        // loop, and authors_main is never reached.
        return renamedMain(task.solution) +
               QStringLiteral("int main() {\r\n    volatile unsigned long n = 0;\r\n"
                              "    while (n >= 0)\r\n        n = n + 1;\r\n"
                              "    return authors_main();\r\n}\r\n");
    case Planted::Crash:
        // authors_main runs first, so the expected output is already printed before the null read.
        return renamedMain(task.solution) +
               QStringLiteral("int main() {\r\n    authors_main();\r\n"
                              "    int* volatile p = nullptr;\r\n    return *p;\r\n}\r\n");
    case Planted::CompileError:
        // The missing semicolon after the return is what keeps the program from compiling.
        return renamedMain(task.solution) +
               QStringLiteral("int main() {\r\n    return authors_main()\r\n}\r\n");
    case Planted::HugeOutput:
        // authors_main is never called; the line is printed forever.
        return renamedMain(task.solution) +
               QStringLiteral("int main() {\r\n    for (;;)\r\n"
                              "        std::puts(\"Позиция: 0 Позиция: 0 Позиция: 0\");\r\n}\r\n");
    // These two cases have no program text; make handles them before it calls programOf, and the
    // empty return only covers a value outside the enum.
    case Planted::AuthorsSaved:
    case Planted::NoAnswer:
        break;
    }
    return {};
}

} // namespace

// Gives the English label for each case. The empty return after the switch is reached only for a
// value outside the enum.
QString plantedName(Planted planted) {
    switch (planted) {
    case Planted::OwnSolution:
        return QStringLiteral("own solution");
    case Planted::CopiedSolution:
        return QStringLiteral("copied solution");
    case Planted::AuthorsSaved:
        return QStringLiteral("authors' solution saved");
    case Planted::NoAnswer:
        return QStringLiteral("no answer");
    case Planted::WrongAnswer:
        return QStringLiteral("wrong answer");
    case Planted::EndlessLoop:
        return QStringLiteral("endless loop");
    case Planted::Crash:
        return QStringLiteral("crash");
    case Planted::CompileError:
        return QStringLiteral("compile error");
    case Planted::HugeOutput:
        return QStringLiteral("huge output");
    }
    return {};
}

Made make(const QString& folder, int students, int tasks, unsigned seed) {
    Made made;
    const check::CheckLesson lesson = check::builtInCheckLesson();
    // Tasks beyond the lesson's own count are dropped, so texts and authorsSolutions can be
    // indexed by t - 1.
    tasks = std::min(tasks, lesson.taskCount);
    QList<Task> texts;
    for (int t = 1; t <= tasks; ++t)
        texts << taskOf(t);

    // Every random number comes from this one engine, in a fixed order: a case for each task, then
    // a storage roll only for tasks that get program text. Changing that order changes the class a
    // seed makes.
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> mode(1, 100);
    // Most tasks are solved; every fault is there often enough to be measured.
    std::discrete_distribution<int> draw{45, 15, 5, 5, 10, 5, 5, 5, 5};
    for (int s = 0; s < students; ++s) {
        // The first 30 students take the list's names. After that, names repeat with the student's
        // number added, so folders stay distinct: s = 30 gives the first name plus " 31".
        const QString name = s < kNames.size()
                                 ? kNames[s]
                                 : kNames[s % kNames.size()] + QStringLiteral(" %1").arg(s + 1);
        const QDir student(QDir(folder).filePath(name));
        // On a failed folder, make returns at once with the counts so far; summaries of earlier
        // students are already saved.
        if (!student.mkpath(QStringLiteral("."))) {
            made.problem = QStringLiteral("cannot create %1").arg(student.path());
            return made;
        }
        // The exit summary holds every task's typed text; a task whose answer file was
        // not saved is found only there.
        text_file::Writer summary(student.filePath(QStringLiteral("OTCHET.TXT")));
        summary.writeLine(QStringLiteral("Има въведен текст по следните задачи:"));
        for (int t = 1; t <= tasks; ++t) {
            const auto planted = static_cast<Planted>(draw(random));
            ++made.planted[planted];
            // The task number is padded to two digits, so task 3 is <code>_03.TXT.
            const QString file = student.filePath(
                QStringLiteral("%1_%2.TXT").arg(lesson.code).arg(t, 2, 10, QLatin1Char('0')));
            // A missing answer leaves no file and no summary line, but it is still counted in
            // planted.
            if (planted == Planted::NoAnswer)
                continue;
            if (planted == Planted::AuthorsSaved) {
                // The authors' bytes are saved as they are and never go into the summary. The file
                // is counted even if saving failed.
                const QString reason = saveWholeFile(file, lesson.authorsSolutions[t - 1]);
                if (!reason.isEmpty())
                    made.problem = reason;
                ++made.answerFiles;
                continue;
            }
            const Task& task = texts[t - 1];
            const QString program = programOf(planted, task, name, t);
            // Each program here starts with "/" or "#", so the typed text cannot run into the
            // task's number when the summary is read.
            summary.writeLine(QStringLiteral("Задача ") + numbers::withSignBlank(t) + program);
            const int roll = mode(random);
            // Rolls 86..100 (15%) leave the task only in the summary; 51..85 (35%) write the
            // program alone; 1..50 (50%) write the condition first.
            if (roll > 85) {
                ++made.fromSummaryOnly;
                continue;
            }
            text_file::Writer answer(file);
            if (roll <= 50) {
                // The condition with the answer; a few files from before the label had a
                // line of its own.
                answer.writeLine(QStringLiteral("Условие на задачата:"));
                answer.write(task.condition);
                // For rolls 1..5 no line break follows the condition, so the answer label ends its
                // last line; readAnswerFile reports that as labelGlued.
                if (roll > 5)
                    answer.writeLine(QString());
                answer.writeLine(QStringLiteral("Представено решение:"));
            }
            answer.write(program);
            const QString reason = answer.save();
            if (!reason.isEmpty())
                made.problem = reason;
            ++made.answerFiles;
        }
        // The summary is saved only after all of the student's tasks, so a late failure still
        // leaves the answer files already written.
        const QString reason = summary.save();
        if (!reason.isEmpty())
            made.problem = reason;
    }
    return made;
}

} // namespace synthetic_class
