// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/configuration_check.h"
#include "content/configuration_record.h"
#include "content/lesson_facts.h"
#include "lesson_window/vesno.h"
#include "tasks_window/vesno_n.h"
#include "tests/support/lesson_fixture.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <map>
#include <string>

// Every seed of the fuzzer, replayed: each must get the verdict its name starts with,
// and every record of a whole file must decode and encode back to the same bytes.
TEST(ConfigurationCorpus, EverySeedGetsTheVerdictItsNameSays) {
    // Maps the part of a seed's file name before the first '-' to the verdict it must get. A seed
    // whose prefix is not a key here stops the test at the assertion below.
    const std::map<QString, ConfigurationVerdict> verdictOfPrefix = {
        {QStringLiteral("valid"), ConfigurationVerdict::Valid},
        {QStringLiteral("wrongsize"), ConfigurationVerdict::WrongSize},
        {QStringLiteral("foreign"), ConfigurationVerdict::ForeignLesson},
        {QStringLiteral("broken"), ConfigurationVerdict::Broken},
    };
    // checkConfiguration judges a file against this lesson's code and its point text lengths, so
    // every verdict below is relative to the built-in lesson.
    const LessonFacts lesson = builtInLesson();
    const QDir corpus(QStringLiteral(VESNO_SOURCE_DIR "/fuzz/corpus"));
    // Names are sorted so failures come in a stable order. The empty-list assertion makes a wrong
    // corpus path fail instead of passing with no seeds.
    const QStringList names = corpus.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(names.isEmpty()) << corpus.path().toStdString();

    std::map<QString, int> seen;
    for (const QString& name : names) {
        const std::string label = name.toStdString();
        QFile file(corpus.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << label;
        const QByteArray bytes = file.readAll();

        // section with '-' and indexes 0,0 keeps the text before the first dash, so "broken-short"
        // gives "broken". A name with no dash gives the whole name.
        const QString prefix = name.section(QLatin1Char('-'), 0, 0);
        const auto expected = verdictOfPrefix.find(prefix);
        ASSERT_NE(expected, verdictOfPrefix.end()) << label << " has no verdict in its name";
        // Counted so that the loop at the end can require at least one seed for each verdict.
        ++seen[prefix];
        EXPECT_EQ(checkConfiguration(bytes, lesson.code, lesson.pointTextLengths), expected->second)
            << label;

        // Only files of exactly kFileSize bytes are split into records. Seeds of other sizes are
        // checked for their verdict alone.
        if (bytes.size() != kFileSize)
            continue;
        // Records are numbered from 1. Record k is the kRecordSize bytes starting at (k - 1) *
        // kRecordSize, so record 2 starts at kRecordSize.
        for (int k = 1; k <= kRecordCount; ++k) {
            const std::optional<ConfigurationRecord> record = decodeRecordOfFile(bytes, k);
            ASSERT_TRUE(record.has_value()) << label << " record " << k;
            // Even a foreign or broken file of the right size must re-encode to identical bytes.
            // Decoding may therefore neither normalise nor drop any field.
            EXPECT_EQ(encodeRecord(*record), bytes.mid((k - 1) * kRecordSize, kRecordSize))
                << label << " record " << k;
            // A seed may carry a length byte larger than the name field. decodeName must still
            // stay within the field.
            EXPECT_LE(decodeName(*record).size(), kNameFieldSize) << label << " record " << k;
        }
    }
    // operator[] inserts 0 for a prefix never seen, so a missing kind of seed fails this check
    // instead of throwing.
    for (const auto& [prefix, verdict] : verdictOfPrefix)
        EXPECT_GT(seen[prefix], 0) << "no seed for " << prefix.toStdString();
}

// The same seeds through the lesson window's reader: the message it shows, and whether
// anything of the file reached the switch list.
class ConfigurationCorpusThroughTheLesson : public LessonFixture {};

// Replays every seed as the lesson's own file TSRC1.VFG, one fresh Program per seed, and checks
// the single message and the switches.
TEST_F(ConfigurationCorpusThroughTheLesson, EverySeedOpensTheLessonWithTheRightMessage) {
    // An empty string means no message may be asked. Otherwise it is the expected first line of
    // the one message. A wrong size and a broken file share "3"; a foreign file gets "1".
    const std::map<QString, QString> messageOfPrefix = {
        {QStringLiteral("valid"), QString()},
        {QStringLiteral("wrongsize"), QStringLiteral("3")},
        {QStringLiteral("foreign"), QStringLiteral("1")},
        {QStringLiteral("broken"), QStringLiteral("3")},
    };
    const QDir corpus(QStringLiteral(VESNO_SOURCE_DIR "/fuzz/corpus"));
    for (const QString& name : corpus.entryList(QDir::Files, QDir::Name)) {
        const std::string label = name.toStdString();
        // QFile::copy does not overwrite an existing file, so the previous seed's copy is removed
        // first.
        QFile::remove(pathOf(QStringLiteral("TSRC1.VFG")));
        ASSERT_TRUE(QFile::copy(corpus.filePath(name), pathOf(QStringLiteral("TSRC1.VFG"))));
        // Messages asked for the previous seed are dropped, so the size check below counts this
        // seed's only.
        messages.forget();
        // A new Program per seed keeps switches and lists set by the previous seed from leaking
        // into this one.
        Program fresh;
        fresh.vesno();
        // at() throws on an unknown prefix. The first test already requires every seed name to
        // carry a known one.
        const QString expected = messageOfPrefix.at(name.section(QLatin1Char('-'), 0, 0));
        if (expected.isEmpty()) {
            EXPECT_TRUE(messages.asked().empty()) << label;
            // 41 rows: a leading blank row 0 and one row for each of the 40 switches, as the
            // reader tests show.
            EXPECT_EQ(fresh.vesno_n().List_Vn[4].listCount(), 41) << label;
        } else {
            ASSERT_EQ(messages.asked().size(), 1u) << label;
            // Message texts are split at CR LF; only the code on their first line is compared.
            EXPECT_EQ(messages.asked().front().text.section(QStringLiteral("\r\n"), 0, 0), expected)
                << label;
            for (int k = 1; k <= 40; ++k)
                EXPECT_EQ(fresh.vesno().Read_switch(switchAt(k)), 0) << label << " switch " << k;
        }
    }
}
