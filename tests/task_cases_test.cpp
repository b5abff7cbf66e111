// SPDX-License-Identifier: GPL-3.0-or-later
// The tasks' cases as lesson data: the file format, its errors, and the comparison of a
// program's output with the expected one.
#include "content/task_cases.h"

#include <gtest/gtest.h>

namespace {

using task_cases::Kind;

// The third case traces the escaping rule: the data line "\\== не е заглавие" arrives as "== не е
// заглавие" and "\\\\две" as "\две", so one leading backslash is dropped. A blank line inside the
// input is kept as data. The "# Задача 2" line before the first heading yields no case.
TEST(TaskCases, ReadsExamplesAndHiddenCasesWithTheirLines) {
    QString error;
    const auto cases = task_cases::parse(QByteArrayLiteral("# Задача 2\n"
                                                           "== пример: първият пример\n"
                                                           "16\n"
                                                           "-- изход\n"
                                                           "4\n"
                                                           "Точен квадрат\n"
                                                           "== скрит: празен вход\n"
                                                           "-- изход\n"
                                                           "Невалидни данни\n"
                                                           "== скрит: редове като знаци\n"
                                                           "\\== не е заглавие\n"
                                                           "\n"
                                                           "\\\\две\n"
                                                           "-- изход\n"),
                                         &error);
    // ASSERT stops the test before cases is indexed when parsing failed, and the streamed error
    // shows why.
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_EQ(cases.size(), 3);
    EXPECT_EQ(cases[0].kind, Kind::Example);
    EXPECT_EQ(cases[0].note, QStringLiteral("първият пример"));
    EXPECT_EQ(cases[0].input, QStringLiteral("16\n"));
    EXPECT_EQ(cases[0].expected, QStringLiteral("4\nТочен квадрат\n"));
    EXPECT_EQ(cases[1].kind, Kind::Hidden);
    // A hidden case whose "-- изход" follows its heading at once has empty input. QString compares
    // a null and an empty string as equal, so QString() matches either.
    EXPECT_EQ(cases[1].input, QString());
    EXPECT_EQ(cases[1].expected, QStringLiteral("Невалидни данни\n"));
    EXPECT_EQ(cases[2].input, QStringLiteral("== не е заглавие\n\n\\две\n"));
    EXPECT_EQ(cases[2].expected, QString());
}

// Each CRLF line ending reaches the case as a plain "\n", in the input and in the expected output
// alike.
TEST(TaskCases, CarriageReturnsOfAFileEditedOnWindowsAreNotData) {
    QString error;
    const auto cases =
        task_cases::parse(QByteArrayLiteral("== пример: а\r\n1 2\r\n-- изход\r\n3\r\n"), &error);
    ASSERT_EQ(cases.size(), 1) << error.toStdString();
    EXPECT_EQ(cases[0].input, QStringLiteral("1 2\n"));
    EXPECT_EQ(cases[0].expected, QStringLiteral("3\n"));
}

TEST(TaskCases, AMalformedFileGivesNoCasesAndSaysWhere) {
    const struct {
        const char* file;
        const char* where;
    } table[] = {
        {"== пример: а\n1\n== скрит: б\n-- изход\n", "ред 3"},
        {"== пример: а\n1\n", "ред 2"},
        {"-- изход\n1\n", "ред 1"},
        {"== пример: а\n-- изход\n-- изход\n", "ред 3"},
        {"текст\n== пример: а\n-- изход\n", "ред 1"},
        {"== пример: а\n# бележка\n-- изход\n", "ред 2"},
        {"== пример а\n-- изход\n", "ред 1"},
    };
    for (const auto& row : table) {
        QString error;
        // Any error empties the whole result; no case parsed before the faulty line is returned.
        EXPECT_TRUE(task_cases::parse(QByteArray(row.file), &error).isEmpty()) << row.file;
        EXPECT_TRUE(error.startsWith(QString::fromUtf8(row.where)))
            << row.file << " -> " << error.toStdString();
    }
}

// Zero cases with an empty error means "no cases", so a caller has to read the error string, not
// the list size, to tell this apart from a failure.
TEST(TaskCases, AnEmptyFileHasNoCasesAndNoError) {
    QString error;
    EXPECT_TRUE(task_cases::parse("# само бележка\n", &error).isEmpty());
    EXPECT_TRUE(error.isEmpty());
}

// Per the table, trailing spaces, tabs and blank lines, a CR, or a missing final newline do not
// matter. A leading space, an inner blank line, a change of letter case or a missing line make
// outputs differ. "" and "\n" count as the same.
TEST(TaskCases, OutputsCompareAsATeacherReadsThem) {
    const struct {
        const char* got;
        const char* expected;
        bool same;
    } table[] = {
        {"4\nТочен квадрат\n", "4\nТочен квадрат\n", true},
        {"4\r\nТочен квадрат", "4\nТочен квадрат\n", true},
        {"4  \nТочен квадрат\t\n\n\n", "4\nТочен квадрат\n", true},
        {"4\n\nТочен квадрат\n", "4\nТочен квадрат\n", false},
        {" 4\nТочен квадрат\n", "4\nТочен квадрат\n", false},
        {"4\nточен квадрат\n", "4\nТочен квадрат\n", false},
        {"4\n", "4\nТочен квадрат\n", false},
        {"", "", true},
        {"\n", "", true},
    };
    // Both texts are streamed so a failing row can be found among the others.
    for (const auto& row : table)
        EXPECT_EQ(
            task_cases::sameOutput(QString::fromUtf8(row.got), QString::fromUtf8(row.expected)),
            row.same)
            << row.got << " | " << row.expected;
}

} // namespace
