// SPDX-License-Identifier: GPL-3.0-or-later
// Task texts stored scrambled: the scrambler and descrambler, their storage as
// hexadecimal rows, and the tasks window reading them back.
#include "appearance/vesno_zad.h"
#include "content/lesson_data.h"
#include "content/scrambling.h"
#include "platform/text_file.h"
#include "tests/support/tasks_window_fixture.h"

namespace {

using message_box::Answer;

QByteArray everyByte() {
    QByteArray all(256, '\0');
    for (int b = 0; b < 256; ++b)
        all[b] = static_cast<char>(b);
    return all;
}

TEST(Scrambling, AHandWorkedLineComesBack) {
    // "AB": keys 12 and 13; stored: a filler, then the keyed bytes in reverse order.
    const QByteArray stored = scrambling::scramble("AB");
    ASSERT_EQ(stored.size(), 3);
    EXPECT_EQ(stored.mid(1), QByteArray("OM")); // 'B' ^ 13, 'A' ^ 12
    EXPECT_EQ(scrambling::descramble("?OM"), QByteArray("AB")) << "the filler is never read";
}

TEST(Scrambling, EveryByteAtEveryPlaceOfTheCycleComesBack) {
    const QByteArray all = everyByte();
    for (int shift = 0; shift < scrambling::kCycleLength; ++shift) {
        const QByteArray plain = QByteArray(shift, 'x') + all;
        const QByteArray stored = scrambling::scramble(plain);
        EXPECT_EQ(stored.size(), plain.size() + 1);
        EXPECT_EQ(scrambling::descramble(stored), plain) << "shift " << shift;
    }
}

TEST(Scrambling, EachByteDependsOnlyOnItselfAndItsPlaceInTheCycle) {
    const QByteArray line(3 * scrambling::kCycleLength, 'a');
    const QByteArray stored = scrambling::scramble(line);
    const QByteArray keyed = stored.mid(1);
    for (qsizetype j = 0; j + scrambling::kCycleLength < keyed.size(); ++j)
        EXPECT_EQ(keyed[j], keyed[j + scrambling::kCycleLength]) << "at " << j;
    EXPECT_NE(keyed[0], keyed[1]);
}

TEST(Scrambling, TheEmptyLineAndTheFillerAlone) {
    EXPECT_EQ(scrambling::descramble(""), QByteArray());
    EXPECT_EQ(scrambling::descramble("z"), QByteArray());
    EXPECT_EQ(scrambling::scramble("").size(), 1);
}

TEST(HexRows, EveryByteValueAndEveryLineBreakSurvivesStorage) {
    const QList<QByteArray> rows = {everyByte(), QByteArray("\r\n\n\r"), QByteArray(),
                                    scrambling::scramble("ред с\r\nпрекъсване")};
    const QStringList read = lesson_data::rowsOfHexFile(lesson_data::hexRowsFile(rows));
    ASSERT_EQ(read.size(), rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(read[i].size(), rows[i].size()) << "one character per byte, row " << i;
        EXPECT_EQ(text_file::toWindows1251(read[i]), rows[i]) << "row " << i;
    }
}

TEST(HexRows, TheBuiltInLessonIsStoredPlain) { EXPECT_FALSE(lesson_data::taskTextsScrambled()); }

class ScrambledTexts : public TasksWindow {
  protected:
    // Replaces task t's list by the scrambled form of `plainRows`, as a scrambled lesson
    // stores it: row 0 the plain hint, row 1 the scrambled hint, the rest scrambled.
    void storeScrambled(int t, const QStringList& plainRows) {
        QList<QByteArray> stored;
        for (int i = 0; i < plainRows.size(); ++i) {
            const QString plain = i == 1 ? plainRows[0] : plainRows[i];
            stored.append(scrambling::scramble(text_file::toWindows1251(plain)));
        }
        QStringList rows = lesson_data::rowsOfHexFile(lesson_data::hexRowsFile(stored));
        rows[0] = plainRows[0];
        program.vesno_zad().Uslowie_L[t].setItems(rows);
    }
};

TEST_F(ScrambledTexts, DecryptReturnsTheTextUnchangedWhenTextsArePlain) {
    Vesno_n& window = open();
    for (const QString& text :
         {QString(), QStringLiteral("обикновен текст"), QString::fromLatin1(QByteArray(1, '\x98'))})
        EXPECT_EQ(window.Fn_Decrypt(text), text);
}

TEST_F(ScrambledTexts, DecryptReadsBackEveryByte) {
    Vesno_n& window = open(ConfigurationBuilder().setSwitch(31, true));
    const QByteArray all = everyByte();
    const QString stored = text_file::fromWindows1251(scrambling::scramble(all));
    EXPECT_EQ(text_file::toWindows1251(window.Fn_Decrypt(stored)), all);
    EXPECT_EQ(window.Fn_Decrypt(QString()), QString());
}

TEST_F(ScrambledTexts, ConditionHintAndSolutionOfAScrambledTaskReadPlain) {
    Vesno_n& window = open(ConfigurationBuilder().setSwitch(31, true).setSwitch(25, false));
    storeScrambled(3, {"упътване", "", "условие 1", "условие 2", "int main() {}", "}"});
    program.vesno_zad().Redowe_L[2].setList(3, "4");
    wremena(1).setList(3, "1");
    wremena(0).setList(3, "0");
    choose(2, {Answer::Yes});
    EXPECT_EQ(window.Text_Vn[2].text(), "\r\nусловие 1\r\nусловие 2");
    tick();
    EXPECT_EQ(window.Text_Vn[4].text(),
              "Имате достъп до допълнително упътване за въпроса\r\n\r\nупътване");
    for (int i = 0; i < 20 && !window.Text_Vn[0].locked(); ++i)
        tick();
    EXPECT_EQ(window.Text_Vn[3].text(), "\r\nint main() {}\r\n}");
}

} // namespace
