// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance/vesno_glos.h"
#include "appearance/vesno_zad.h"
#include "content/numbers.h"
#include "lesson_window/vesno_dis.h"
#include "lesson_window/vesno_gra.h"
#include "tests/support/lesson_fixture.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <set>

// The delivered lesson, read through the windows that hold it.
namespace {

// Gives the lesson content tests the program built by LessonFixture.
class LessonContent : public LessonFixture {};

// Points 1–3 have exact text lengths, a leading space and a title. Each title must also end the
// matching row of the plan list. Rows 4–10 are blank and rows 11–23 keep the text "Text1".
TEST_F(LessonContent, PlanPointTextsHaveTheirExactLengthsAndTitles) {
    const Vesno_Dis& dis = program.vesno_dis();
    const struct {
        int point;
        int length;
        const char* title;
    } points[] = {{1, 565, "1. Алгоритми за търсене"},
                  {2, 3134, "2. Линейно (последователно) търсене."},
                  {3, 4447, "3. Двоично търсене."}};
    for (const auto& p : points) {
        const QString text = dis.Podtochki[p.point].text();
        EXPECT_EQ(text.size(), p.length) << p.point;
        EXPECT_TRUE(text.startsWith(' ')) << p.point;
        EXPECT_TRUE(text.trimmed().startsWith(QString::fromUtf8(p.title))) << p.point;
        EXPECT_TRUE(dis.Plan_Vesno[0].list(p.point).endsWith(QString::fromUtf8(p.title).trimmed()))
            << p.point;
    }
    EXPECT_EQ(dis.Plan_Vesno[0].list(0), "Търсене - алгоритми");
    EXPECT_FALSE(dis.Podtochki[0].text().isEmpty()) << "authoring note";
    for (int i = 4; i <= 10; ++i)
        EXPECT_TRUE(dis.Podtochki[i].text() == "    \r\n" || dis.Podtochki[i].text().isEmpty())
            << i;
    for (int i = 11; i <= 23; ++i)
        EXPECT_EQ(dis.Podtochki[i].text(), "Text1") << i;
}

// Texts 1–9 are checked by opening words and exact length, slot 0 must be empty, and the three
// author texts must each run over 200 characters.
TEST_F(LessonContent, InformationAndAboutTextsArePresent) {
    const Vesno_Dis& dis = program.vesno_dis();
    const struct {
        int n;
        const char* begins;
        int length;
    } texts[] = {
        {1, "ДОПЪЛНИТЕЛНО", 3662},
        {2, "Използвана литература", 653},
        {3, "УЧЕБНА ПРОГРАМА ПО ИНФОРМАТИКА", 12210},
        {4, "Продължителност на урока", 125},
        {5, "Цел на урока", 90},
        {6, "Осъществени междупредметни връзки:", 91},
        {7, "Вътрешнопредметни връзки", 88},
        {8, "Необходима техника/пособия:", 176},
        {9, "Примерен ход на урока при използване на ПКУ:", 1301},
    };
    EXPECT_TRUE(dis.Dopyln_M[0].text().isEmpty());
    for (const auto& t : texts) {
        const QString text = dis.Dopyln_M[t.n].text();
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(t.begins))) << t.n;
        EXPECT_EQ(text.size(), t.length) << t.n;
    }
    for (int n = 1; n <= 3; ++n)
        EXPECT_GT(dis.Awtori_Tekst[n].text().size(), 200) << n;
}

// Row 0 plus 17 terms. A strict QString::compare order compares UTF-16 values, not the locale, and
// it also rules out duplicate terms.
TEST_F(LessonContent, GlossaryHasSeventeenSortedTermsWithDefinitions) {
    const Vesno_Glos& glos = program.vesno_glos();
    const ListBox& terms = glos.glos_All[0];
    ASSERT_EQ(terms.listCount(), 18);
    EXPECT_EQ(terms.list(1), "аритметични операции");
    EXPECT_EQ(terms.list(17), "цикъл do-while");
    for (int i = 1; i <= 17; ++i) {
        if (i > 1) {
            EXPECT_LT(QString::compare(terms.list(i - 1), terms.list(i)), 0) << i;
        }
        EXPECT_GT(glos.Glos[i].text().trimmed().size(), 100) << terms.list(i).toStdString();
    }
    EXPECT_EQ(glos.Glos[0].text(), "Text1\r\n");
    for (int i = 18; i <= 23; ++i)
        EXPECT_TRUE(glos.Glos[i].text().isEmpty()) << i;
}

// Label row 0 holds the count "15", and row 1 keeps its trailing blank. For each task t, row t of
// Redowe_L[1] gives the first condition row and row t of Redowe_L[2] gives the first solution row.
// For task 1 these are 2 and 11, so row 11 is the "#include <iostream>" checked at the end.
TEST_F(LessonContent, TasksHaveHintConditionAndSolutionWhereTheRowNumbersSay) {
    const Vesno_Zad& zad = program.vesno_zad();
    const ListBox& labels = zad.Uslowie_L[0];
    ASSERT_EQ(labels.listCount(), 23);
    EXPECT_EQ(labels.list(0), "15");
    EXPECT_EQ(labels.list(1), "01 ");
    EXPECT_EQ(labels.list(22), "22");
    for (int t = 1; t <= 22; ++t) {
        SCOPED_TRACE(t);
        const ListBox& task = zad.Uslowie_L[t];
        // The row numbers are stored as text and read back through numbers::read.
        const int first = static_cast<int>(numbers::read(zad.Redowe_L[1].list(t)));
        const int solution = static_cast<int>(numbers::read(zad.Redowe_L[2].list(t)));
        EXPECT_EQ(first, 2);
        EXPECT_FALSE(task.list(0).isEmpty()) << "hint";
        EXPECT_TRUE(task.list(1).isEmpty()) << "stored plain";
        bool condition = false;
        // At least one row between the first condition row and the solution must hold text.
        for (int i = first; i < solution; ++i)
            condition = condition || !task.list(i).trimmed().isEmpty();
        EXPECT_TRUE(condition);
        EXPECT_TRUE(task.list(solution).startsWith("#include"));
        // More than three rows past the first solution row.
        EXPECT_GT(task.listCount(), solution + 3);
    }
    for (int t = 23; t <= 35; ++t)
        EXPECT_EQ(zad.Uslowie_L[t].listCount(), 0) << t;
    EXPECT_EQ(zad.Uslowie_L[1].list(11), "#include <iostream>");
}

// Each of the three Spi_GR lists has 36 rows. Every positive number in rows 1 onward names a
// picture that must exist and be 200–606 wide. Pictures 5 and 13–15 are expected to be empty.
TEST_F(LessonContent, EveryNamedPictureIsThereAndTheEmptyOnesAreEmpty) {
    const Vesno_Gra& gra = program.vesno_gra();
    std::set<int> named;
    for (int j = 0; j <= 2; ++j) {
        const ListBox& list = gra.Spi_GR[j];
        EXPECT_EQ(list.listCount(), 36) << j;
        for (int row = 1; row < list.listCount(); ++row)
            if (const int n = static_cast<int>(numbers::read(list.list(row))); n > 0)
                named.insert(n);
    }
    EXPECT_EQ(gra.Spi_GR[2].list(0), "TSRC1");
    for (int n : named) {
        // The assertion stops before a number missing from Grafika_G is indexed below.
        ASSERT_TRUE(gra.Grafika_G.contains(n)) << n;
        const Picture& picture = gra.Grafika_G[n].picture();
        ASSERT_TRUE(picture) << "picture " << n;
        EXPECT_GE(picture->width(), 200) << n;
        EXPECT_LE(picture->width(), 606) << n;
    }
    for (int n : {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12})
        EXPECT_TRUE(gra.Grafika_G[n].picture()) << n;
    for (int n : {5, 13, 14, 15})
        EXPECT_FALSE(gra.Grafika_G[n].picture()) << n;
    EXPECT_TRUE(QFile::exists(":/lesson/Vesno_Gra/Grafika_G.4.gif"));
    EXPECT_FALSE(gra.Grafika_W[1].picture());
    EXPECT_FALSE(gra.Grafika_W[3].picture());
    ASSERT_TRUE(gra.Grafika_W[2].picture());
    EXPECT_EQ(gra.Grafika_W[2].picture()->size(), QSize(181, 194));
}

// A null last value means only the row count and row 1 are checked. Row 1 of Wremena[1] is the
// "20" that the kept-tables test reads in a fresh program.
TEST_F(LessonContent, TablesHaveTheirRowCountsAndTellingRows) {
    const Vesno_Glos& glos = program.vesno_glos();
    const struct {
        int list;
        int rows;
        const char* row1;
        const char* last;
    } tables[] = {{0, 40, "5", "123"},
                  {1, 40, "20", "10200"},
                  {2, 24, "10", "54"},
                  {4, 23, "1", nullptr},
                  {6, 23, "работа с числа", nullptr}};
    for (const auto& t : tables) {
        const ListBox& list = glos.Wremena[t.list];
        EXPECT_EQ(list.listCount(), t.rows) << t.list;
        EXPECT_EQ(list.list(1), QString::fromUtf8(t.row1)) << t.list;
        if (t.last) {
            EXPECT_EQ(list.list(t.rows - 1), QString::fromUtf8(t.last)) << t.list;
        }
    }
    const QStringList levels = glos.Wremena[4].items().mid(1, 8);
    EXPECT_EQ(levels, (QStringList{"1", "3", "1", "1", "2", "1", "2", "3"}));
    EXPECT_EQ(glos.Wremena[1].list(2), "3000");
    EXPECT_EQ(glos.Wremena[1].list(3), "3100");
    EXPECT_EQ(glos.Wremena[1].list(4), "3200");
    EXPECT_EQ(glos.Wremena[0].list(2), "86");
    // These are the first solution rows of tasks 1–8, such as 11 for task 1 and 26 for task 2.
    EXPECT_EQ(program.vesno_zad().Redowe_L[2].items().mid(1, 8),
              (QStringList{"11", "26", "11", "11", "11", "11", "11", "14"}));
}

// Texts, glossary, tasks and solutions name the ends of the search interval left and
// right, and compute its middle the one way the lesson teaches.
TEST(LessonWording, TheSearchIntervalIsWrittenOneWayEverywhere) {
    // Whole words only: "int low = 0;" fails, but "lower" does not match.
    const QRegularExpression otherNames(QStringLiteral("\\b(low|high|lo|hi)\\b"));
    // Matches "mid", an "=" not followed by a second "=" (so comparisons are skipped), and then a
    // later "/ 2". "mid = (left + right) / 2" matches and then fails the check below, while "mid =
    // left + (right - left) / 2" passes.
    const QRegularExpression middle(QStringLiteral("\\bmid\\s*=[^=].*/\\s*2"));
    int files = 0;
    int middles = 0;
    QDirIterator it(QStringLiteral(":/lesson"), QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!path.endsWith(".txt") && !path.endsWith(".rows"))
            continue;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        ++files;
        // Files are decoded as UTF-8. Messages print i + 1 so the line numbers count from 1.
        const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
        for (int i = 0; i < lines.size(); ++i) {
            const QString& line = lines[i];
            EXPECT_FALSE(line.contains(otherNames))
                << path.toStdString() << ":" << i + 1 << ": " << line.toStdString();
            if (line.contains(middle)) {
                ++middles;
                EXPECT_TRUE(line.contains("left + (right - left) / 2"))
                    << path.toStdString() << ":" << i + 1 << ": " << line.toStdString();
            }
        }
    }
    // Guards against an empty or moved resource tree, which would let every check above pass
    // without reading anything.
    EXPECT_GT(files, 100);
    EXPECT_GE(middles, 8) << "the lesson computes the middle in its texts and solutions";
}

} // namespace
