// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the class: answer files in their three forms, exit summaries, and the folders of
// a class, from the small and clean to the hostile.

#include "check/answer_file.h"
#include "check/check_lesson.h"
#include "check/class_reader.h"
#include "platform/text_file.h"
#include "tests/support/check_watch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using check::HandedIn;
using check_watch::cp1251;
using check_watch::put;

// The label and condition as the lesson writes them: the condition starts with a line break.
QByteArray withCondition(const QString& answer, bool glued = false) {
    // In the glued form, "Последен ред" comes straight before the label with no line break, so the
    // label ends the condition's last line. The whole text then goes through cp1251.
    return cp1251(QStringLiteral("Условие на задачата:\r\n\r\nДа се напише програма.\r\n") +
                  (glued ? QStringLiteral("Последен ред") : QString()) +
                  QStringLiteral("Представено решение:\r\n") + answer);
}

// All three forms must yield the same program bytes, CRLF line ends and Cyrillic comment included.
// Only the flags may tell the forms apart.
TEST(AnswerFile, ThreeFormsGiveTheProgram) {
    const QString program = QStringLiteral("int main() {\r\n    return 0; // нула\r\n}");
    struct Form {
        const char* name;
        QByteArray bytes;
        bool withCondition;
        bool glued;
    };
    const Form forms[] = {
        {"condition and answer", withCondition(program), true, false},
        {"an older file: the label ends a condition line", withCondition(program, true), true,
         true},
        {"the answer alone", cp1251(program), false, false},
    };
    for (const Form& form : forms) {
        SCOPED_TRACE(form.name);
        const check::AnswerText answer = check::readAnswerFile(form.bytes);
        EXPECT_EQ(answer.program, cp1251(program));
        EXPECT_EQ(answer.withCondition, form.withCondition);
        EXPECT_EQ(answer.labelGlued, form.glued);
        EXPECT_FALSE(answer.labelMissing);
    }
}

// The condition heading is present but the "Представено решение:" label is not. The reader sets
// labelMissing and gives no program, rather than taking the text after the heading as one.
TEST(AnswerFile, AConditionWithoutTheLabelHasNoProgram) {
    const check::AnswerText answer =
        check::readAnswerFile(cp1251(QStringLiteral("Условие на задачата:\r\nint main() {}")));
    EXPECT_TRUE(answer.labelMissing);
    EXPECT_TRUE(answer.program.isEmpty());
}

// The first pair shows what sameProgram passes over: CRLF against LF, spaces at a line's end, and
// blank lines before and after. The second pair shows that "{\r\n}" against "{ }" still differs.
TEST(AnswerFile, TheAuthorsSolutionIsTheSameProgramWhateverTheLineEnds) {
    const QByteArray solution = "\r\n#include <iostream>\r\nint main() {\r\n}";
    EXPECT_TRUE(check::sameProgram(solution, "#include <iostream>  \nint main() {\n}\n\n"));
    EXPECT_FALSE(check::sameProgram(solution, "#include <iostream>\nint main() { }\n"));
}

// Puts the summary's heading line before the given task lines. readExitSummary recognises a
// summary only with this heading.
QByteArray summary(const QString& lines) {
    return cp1251(QStringLiteral("Има въведен текст по следните задачи:\r\n") + lines);
}

// Each "Задача" line has two spaces before the number, and the program text follows the number
// directly. A text runs up to the next task line; the CRLF that ends it is not part of the
// program. 22 is the lesson's task count.
TEST(ExitSummary, EachTaskLineStartsATextThatRunsToTheNextOne) {
    const check::ExitSummary read = check::readExitSummary(
        summary(QStringLiteral("Задача  2#include <cstdio>\r\nint main() {}\r\n"
                               "Задача  11int main() { return 1; }\r\n")),
        22);
    ASSERT_TRUE(read.recognised);
    ASSERT_EQ(read.entries.size(), 2);
    EXPECT_EQ(read.entries[0].task, 2);
    EXPECT_EQ(read.entries[0].program, QByteArray("#include <cstdio>\r\nint main() {}"));
    EXPECT_EQ(read.entries[1].task, 11);
    EXPECT_EQ(read.entries[1].program, QByteArray("int main() { return 1; }"));
    EXPECT_TRUE(read.notes.isEmpty());
}

TEST(ExitSummary, ANumberThatCouldReadTwoWaysIsNamedAmbiguous) {
    // Task 1's text begins with "2": the line reads as task 12 or as task 1.
    const check::ExitSummary read =
        check::readExitSummary(summary(QStringLiteral("Задача  12 числа\r\n")), 22);
    // With 22 tasks, "12" can be task 12, or task 1 whose text starts with "2". The reader takes
    // 12 and puts a note naming the other reading on the entry. The same note is added once to the
    // summary's notes.
    ASSERT_EQ(read.entries.size(), 1);
    EXPECT_EQ(read.entries[0].task, 12);
    EXPECT_TRUE(read.entries[0].note.contains(QStringLiteral("задача 1;")))
        << read.entries[0].note.toStdString();
    EXPECT_EQ(read.notes.size(), 1);

    // Past the lesson's last task only one reading is left.
    const check::ExitSummary one =
        check::readExitSummary(summary(QStringLiteral("Задача  25 числа\r\n")), 22);
    ASSERT_EQ(one.entries.size(), 1);
    EXPECT_EQ(one.entries[0].task, 2);
    EXPECT_EQ(one.entries[0].program, cp1251(QStringLiteral("5 числа")));
    EXPECT_TRUE(one.notes.isEmpty());
}

// "Задача  3" follows task 5, a higher number, so it does not start an entry of its own. It stays
// inside task 5's text, together with its line break.
TEST(ExitSummary, ATaskLineInsideAnAnswerAfterAHigherTaskIsText) {
    const check::ExitSummary read = check::readExitSummary(
        summary(QStringLiteral("Задача  5първи ред\r\nЗадача  3 в текста\r\n")), 22);
    ASSERT_EQ(read.entries.size(), 1);
    EXPECT_EQ(read.entries[0].program, cp1251(QStringLiteral("първи ред\r\nЗадача  3 в текста")));
}

// Three inputs are tried: empty bytes, bytes that are not the heading, and a task line without the
// heading. Each gives recognised false, no entries and exactly one note.
TEST(ExitSummary, AnotherFileIsNotReadAsASummary) {
    for (const QByteArray& bytes : {QByteArray(), QByteArray("\xff\xfe\x00garbage\r\n", 12),
                                    cp1251(QStringLiteral("Задача  1int main(){}"))}) {
        const check::ExitSummary read = check::readExitSummary(bytes, 22);
        EXPECT_FALSE(read.recognised);
        EXPECT_TRUE(read.entries.isEmpty());
        EXPECT_EQ(read.notes.size(), 1);
    }
}

// A lesson of three tasks, the second with an authors' solution.
check::CheckLesson smallLesson() {
    // Only code, taskCount and authorsSolutions are set. The readers under test need no more of
    // the lesson.
    check::CheckLesson lesson;
    lesson.code = QStringLiteral("TSRC1");
    lesson.taskCount = 3;
    // Only task 2 has an authors' solution. Its leading CRLF matches how the lesson saves the
    // solution box.
    lesson.authorsSolutions = {QByteArray(), "\r\nint main() {\r\n    return 0;\r\n}",
                               QByteArray()};
    return lesson;
}

TEST(ClassReader, AClassFolderHasAStudentPerSubFolderNamedAsTheFolder) {
    QTemporaryDir root;
    const QDir klas(root.filePath(QStringLiteral("7б клас")));
    // Task 1 is given as an answer file, condition and label included.
    ASSERT_TRUE(put(klas.filePath(QStringLiteral("Иван Петров/TSRC1_01.TXT")),
                    withCondition(QStringLiteral("int main() { return 1; }"))));
    // The authors' solution, saved with "Решение на автора", and a summary for task 3.
    ASSERT_TRUE(put(klas.filePath(QStringLiteral("Иван Петров/tsrc1_02.txt")),
                    "\r\nint main() {\r\n    return 0;\r\n}"));
    // The summary repeats task 1, which the answer file already gives, and adds task 3, which
    // nothing else gives.
    ASSERT_TRUE(put(klas.filePath(QStringLiteral("Иван Петров/OTCHET.TXT")),
                    summary(QStringLiteral("Задача  1от обобщението\r\nЗадача  3int main() "
                                           "{ return 3; }\r\n"))));
    // Ана's folder is empty, yet it still makes a student.
    ASSERT_TRUE(QDir().mkpath(klas.filePath(QStringLiteral("Ана Ангелова"))));
    // The digest of the whole tree is taken before reading, to show that readClass writes nothing
    // anywhere under root.
    const QByteArray before = check_watch::treeDigest(root.path());

    const check::ClassFolders read = check::readClass({klas.path()}, smallLesson());
    EXPECT_EQ(check_watch::treeDigest(root.path()), before);
    ASSERT_TRUE(read.problem.isEmpty()) << read.problem.toStdString();
    ASSERT_EQ(read.students.size(), 2);
    // In Bulgarian order.
    EXPECT_EQ(read.students[0].name, QStringLiteral("Ана Ангелова"));
    const check::StudentFolder& ivan = read.students[1];
    EXPECT_EQ(ivan.name, QStringLiteral("Иван Петров"));
    ASSERT_EQ(ivan.tasks.size(), 3);
    // The answer file wins over the summary for the same task.
    EXPECT_EQ(ivan.tasks[0].origin, HandedIn::Origin::AnswerFile);
    EXPECT_EQ(ivan.tasks[0].program, QByteArray("int main() { return 1; }"));
    // Task 2's file holds the authors' solution, so it is marked authors. The file's lower-case
    // name is still matched to task 2 and kept as it stands.
    EXPECT_TRUE(ivan.tasks[1].authors);
    EXPECT_EQ(ivan.tasks[1].file, QStringLiteral("tsrc1_02.txt"));
    EXPECT_EQ(ivan.tasks[2].origin, HandedIn::Origin::ExitSummary);
    EXPECT_EQ(ivan.tasks[2].program, QByteArray("int main() { return 3; }"));
    // Every task of the empty folder has nothing handed in.
    for (const HandedIn& task : read.students[0].tasks)
        EXPECT_EQ(task.origin, HandedIn::Origin::None);
}

// Here each folder is given directly, not inside a class folder. Петър's folder holds an answer
// file at its top. The empty folder still becomes a student with nothing handed in.
TEST(ClassReader, FoldersOfStudentsGivenOneByOneAndAnEmptyOne) {
    QTemporaryDir root;
    const QString one = root.filePath(QStringLiteral("Петър"));
    const QString empty = root.filePath(QStringLiteral("празна папка"));
    ASSERT_TRUE(put(QDir(one).filePath(QStringLiteral("TSRC1_03.TXT")), "int main() {}"));
    ASSERT_TRUE(QDir().mkpath(empty));
    const check::ClassFolders read = check::readClass({one, empty}, smallLesson());
    ASSERT_EQ(read.students.size(), 2);
    EXPECT_EQ(read.students[0].name, QStringLiteral("Петър"));
    EXPECT_EQ(read.students[0].tasks[2].origin, HandedIn::Origin::AnswerFile);
    EXPECT_EQ(read.students[1].name, QStringLiteral("празна папка"));
    for (const HandedIn& task : read.students[1].tasks)
        EXPECT_EQ(task.origin, HandedIn::Origin::None);
}

// A folder that does not exist leaves a problem that names it, so the teacher sees which path
// failed.
TEST(ClassReader, AMissingFolderIsAProblem) {
    QTemporaryDir root;
    const check::ClassFolders read =
        check::readClass({root.filePath(QStringLiteral("няма я"))}, smallLesson());
    EXPECT_TRUE(read.problem.contains(QStringLiteral("няма я"))) << read.problem.toStdString();
}

TEST(ClassReader, HostileFilesAreNotFollowedNorReadWhole) {
    QTemporaryDir root;
    QTemporaryDir outside;
    const QDir student(root.filePath(QStringLiteral("ученик")));
    ASSERT_TRUE(put(outside.filePath(QStringLiteral("secret.cpp")), "int main() { secret(); }"));
    ASSERT_TRUE(QDir().mkpath(student.path()));
    // A link to a file outside, a pipe that would block a reader, a file too big, an empty one.
    ASSERT_TRUE(QFile::link(outside.filePath(QStringLiteral("secret.cpp")),
                            student.filePath(QStringLiteral("TSRC1_01.TXT"))));
    // Task 2 is a named pipe. Opening it for reading would block until a writer appears, so the
    // reader must pass it by rather than hang.
    ASSERT_EQ(
        mkfifo(QFile::encodeName(student.filePath(QStringLiteral("TSRC1_02.TXT"))).constData(),
               0600),
        0);
    // Task 3 is 10 bytes over kMaxAnswerFileBytes. It is marked tooLarge and its program is left
    // empty.
    ASSERT_TRUE(put(student.filePath(QStringLiteral("TSRC1_03.TXT")),
                    QByteArray(check::kMaxAnswerFileBytes + 10, 'x')));
    const QByteArray before = check_watch::treeDigest(root.path());

    const check::ClassFolders read = check::readClass({student.path()}, smallLesson());
    ASSERT_EQ(read.students.size(), 1);
    const QList<HandedIn>& tasks = read.students[0].tasks;
    EXPECT_EQ(tasks[0].origin, HandedIn::Origin::None);
    EXPECT_TRUE(tasks[0].program.isEmpty());
    EXPECT_TRUE(tasks[0].note.contains(QStringLiteral("връзка"))) << tasks[0].note.toStdString();
    EXPECT_EQ(tasks[1].origin, HandedIn::Origin::None);
    EXPECT_TRUE(tasks[2].tooLarge);
    EXPECT_TRUE(tasks[2].program.isEmpty());
    EXPECT_EQ(check_watch::treeDigest(root.path()), before);

    // A class folder's link to another folder is not a student to read.
    QTemporaryDir klas;
    ASSERT_TRUE(
        put(QDir(klas.path()).filePath(QStringLiteral("Ана/TSRC1_01.TXT")), "int main(){}"));
    // A link in the class folder to another folder still shows as a second student, sorted after
    // Ана. Nothing is read through it, and a note says why.
    ASSERT_TRUE(QFile::link(outside.path(), QDir(klas.path()).filePath(QStringLiteral("връзка"))));
    const check::ClassFolders withLink = check::readClass({klas.path()}, smallLesson());
    ASSERT_EQ(withLink.students.size(), 2);
    for (const HandedIn& task : withLink.students[1].tasks)
        EXPECT_EQ(task.origin, HandedIn::Origin::None);
    EXPECT_FALSE(withLink.students[1].notes.isEmpty());
}

TEST(CheckLesson, TheBuiltInLessonNamesItsFilesAndHasTheAuthorsSolutions) {
    const check::CheckLesson lesson = check::builtInCheckLesson();
    EXPECT_EQ(lesson.code, QStringLiteral("TSRC1"));
    // There is one authors' solution slot per task, so the slots can be indexed by task.
    ASSERT_EQ(lesson.authorsSolutions.size(), lesson.taskCount);
    // The solution box starts with a line break, and a saved solution is a C++ program.
    EXPECT_TRUE(lesson.authorsSolutions[1].startsWith("\r\n"));
    EXPECT_TRUE(lesson.authorsSolutions[1].contains("main"));
}

} // namespace
