// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/configuration_check.h"
#include "content/configuration_record.h"

#include <QLocale>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

// The lesson code that checkConfiguration is asked to match against record 4's name.
const QString kCode = QStringLiteral("TSRC1");

// A file the player accepts for a lesson coded kCode, before each case changes it.
struct FileUnderTest {
    // Records are numbered from 1 through record(), but stored from index 0 here. So records[4] is
    // record 5.
    std::array<ConfigurationRecord, kRecordCount> records{};

    // Record 1 gets count 22 with values 1, and record 2 gets count 15 with values cycling 1, 2,
    // 3. Records 3 and 4 get 30 and 600 in their first 22 values, and record 4 also carries the
    // lesson code. Every value of record 5, the viewing-time factors, is 5.
    FileUnderTest() {
        records[0].count = 22;
        records[1].count = 15;
        for (int j = 0; j < 22; ++j) {
            records[0].values[j] = 1;
            records[1].values[j] = static_cast<qint16>(1 + j % 3);
            records[2].values[j] = 30;
            records[3].values[j] = 600;
        }
        // setName reports success as a bool, and a failure here would make every later verdict
        // meaningless.
        EXPECT_TRUE(setName(records[3], kCode));
        records[4].values.fill(5);
    }

    ConfigurationRecord& record(int number) { return records[number - 1]; }

    // The records are encoded one after another in order. Size cases depend on this, since a
    // single record is kRecordSize bytes and the whole file is kFileSize.
    QByteArray bytes() const {
        QByteArray all;
        for (const ConfigurationRecord& r : records)
            all += encodeRecord(r);
        return all;
    }
};

struct CheckCase {
    std::string name;
    // This mutation is applied to a fresh valid file. pointTextLengths gives the character count
    // of each point's text, and one factor is judged per length.
    std::function<void(FileUnderTest&)> change;
    QList<int> pointTextLengths;
    ConfigurationVerdict expected;
};

// With factor 5 these lengths give 30.25, 62 and 6 seconds, all inside the accepted range.
const QList<int> kPoints = {565, 1200, 80};

// Verdicts are compared as names so that a failure prints a readable word. "?" covers a value
// outside the four enumerators.
std::string verdictName(ConfigurationVerdict verdict) {
    switch (verdict) {
    case ConfigurationVerdict::Valid:
        return "Valid";
    case ConfigurationVerdict::WrongSize:
        return "WrongSize";
    case ConfigurationVerdict::ForeignLesson:
        return "ForeignLesson";
    case ConfigurationVerdict::Broken:
        return "Broken";
    }
    return "?";
}

void setFactor(FileUnderTest& file, int point, int factor) {
    // Points count from 1, so point p's factor is value p − 1 of record 5.
    file.record(5).values[point - 1] = static_cast<qint16>(factor);
}

} // namespace

TEST(ConfigurationCheck, OnlyExactlySixRecordsAreAFile) {
    const QByteArray good = FileUnderTest().bytes();
    ASSERT_EQ(checkConfiguration(good, kCode, kPoints), ConfigurationVerdict::Valid);
    // The sizes are empty, one byte short, one byte over, two whole files, and a single record;
    // all of them must be rejected on size alone.
    const QByteArray sizes[] = {QByteArray(), good.left(kFileSize - 1), good + '\0', good + good,
                                good.left(kRecordSize)};
    for (const QByteArray& bytes : sizes) {
        EXPECT_EQ(checkConfiguration(bytes, kCode, kPoints), ConfigurationVerdict::WrongSize)
            << bytes.size() << " bytes";
    }
}

TEST(ConfigurationCheck, VerdictsForEachRule) {
    const CheckCase cases[] = {
        // the lesson code in record 4
        {"same code", [](FileUnderTest&) {}, kPoints, ConfigurationVerdict::Valid},
        {"code in small letters",
         [](FileUnderTest& f) { ASSERT_TRUE(setName(f.record(4), kCode.toLower())); }, kPoints,
         ConfigurationVerdict::ForeignLesson},
        {"code cut short",
         [](FileUnderTest& f) { ASSERT_TRUE(setName(f.record(4), kCode.left(4))); }, kPoints,
         ConfigurationVerdict::ForeignLesson},
        {"code with a trailing blank",
         [](FileUnderTest& f) { ASSERT_TRUE(setName(f.record(4), kCode + ' ')); }, kPoints,
         ConfigurationVerdict::ForeignLesson},
        {"no name", [](FileUnderTest& f) { f.record(4).nameLength = 0; }, kPoints,
         ConfigurationVerdict::ForeignLesson},
        {"code stored in record 1 instead",
         [](FileUnderTest& f) {
             std::swap(f.record(1).nameBytes, f.record(4).nameBytes);
             std::swap(f.record(1).nameLength, f.record(4).nameLength);
         },
         kPoints, ConfigurationVerdict::ForeignLesson},
        {"name length 16", [](FileUnderTest& f) { f.record(4).nameLength = 16; }, kPoints,
         ConfigurationVerdict::Broken},
        {"name length 255", [](FileUnderTest& f) { f.record(4).nameLength = 255; }, kPoints,
         ConfigurationVerdict::Broken},
        {"name length 16 on another record", [](FileUnderTest& f) { f.record(2).nameLength = 16; },
         kPoints, ConfigurationVerdict::Valid},

        // the bound in record 1
        {"bound 0", [](FileUnderTest& f) { f.record(1).count = 0; }, kPoints,
         ConfigurationVerdict::Valid},
        {"bound -1", [](FileUnderTest& f) { f.record(1).count = -1; }, kPoints,
         ConfigurationVerdict::Broken},
        {"smallest bound",
         [](FileUnderTest& f) { f.record(1).count = std::numeric_limits<qint32>::min(); }, kPoints,
         ConfigurationVerdict::Broken},
        {"negative count on record 3", [](FileUnderTest& f) { f.record(3).count = -5; }, kPoints,
         ConfigurationVerdict::Valid},

        // what the player applies as the file says
        {"level 13", [](FileUnderTest& f) { f.record(2).values[0] = 13; }, kPoints,
         ConfigurationVerdict::Valid},
        {"level -7", [](FileUnderTest& f) { f.record(2).values[1] = -7; }, kPoints,
         ConfigurationVerdict::Valid},
        {"23 tasks offered", [](FileUnderTest& f) { f.record(2).count = 23; }, kPoints,
         ConfigurationVerdict::Valid},
        {"negative tasks offered", [](FileUnderTest& f) { f.record(2).count = -3; }, kPoints,
         ConfigurationVerdict::Valid},
        {"40 tasks offered", [](FileUnderTest& f) { f.record(2).count = 40; }, kPoints,
         ConfigurationVerdict::Valid},
        {"41 tasks offered", [](FileUnderTest& f) { f.record(2).count = 41; }, kPoints,
         ConfigurationVerdict::Broken},
        {"most tasks offered",
         [](FileUnderTest& f) { f.record(2).count = std::numeric_limits<qint32>::max(); }, kPoints,
         ConfigurationVerdict::Broken},
        {"negative task time", [](FileUnderTest& f) { f.record(4).values[2] = -600; }, kPoints,
         ConfigurationVerdict::Valid},
        {"negative hint delay", [](FileUnderTest& f) { f.record(3).values[2] = -1; }, kPoints,
         ConfigurationVerdict::Valid},
        {"switch value 3", [](FileUnderTest& f) { f.record(1).values[3] = 3; }, kPoints,
         ConfigurationVerdict::Valid},

        // viewing times from record 5: L × v / 100 + 2, rounded half to even
        {"factor 50 on 565 characters: 284.5 s",
         [](FileUnderTest& f) { setFactor(f, 1, 50); },
         {565},
         ConfigurationVerdict::Valid},
        {"factor 0: 2 s", [](FileUnderTest& f) { setFactor(f, 2, 0); }, kPoints,
         ConfigurationVerdict::Valid},
        {"time 0",
         [](FileUnderTest& f) { setFactor(f, 1, -2); },
         {100},
         ConfigurationVerdict::Broken},
        {"time 0.5 rounds to 0",
         [](FileUnderTest& f) { setFactor(f, 1, -150); },
         {1},
         ConfigurationVerdict::Broken},
        {"time 0.51 rounds to 1",
         [](FileUnderTest& f) { setFactor(f, 1, -149); },
         {1},
         ConfigurationVerdict::Valid},
        {"time 1",
         [](FileUnderTest& f) { setFactor(f, 1, -1); },
         {100},
         ConfigurationVerdict::Valid},
        {"time 32767",
         [](FileUnderTest& f) { setFactor(f, 1, 32765); },
         {100},
         ConfigurationVerdict::Valid},
        {"time 32768",
         [](FileUnderTest& f) { setFactor(f, 1, 32766); },
         {100},
         ConfigurationVerdict::Broken},
        {"time 32766.5 rounds to 32766",
         [](FileUnderTest& f) { setFactor(f, 1, 21843); },
         {150},
         ConfigurationVerdict::Valid},
        {"time 32767.5 rounds to 32768",
         [](FileUnderTest& f) { setFactor(f, 1, 3449); },
         {950},
         ConfigurationVerdict::Broken},
        {"time about 40000",
         [](FileUnderTest& f) { setFactor(f, 3, 30000); },
         {565, 1200, 133},
         ConfigurationVerdict::Broken},
        {"product beyond 32 bits",
         [](FileUnderTest& f) { setFactor(f, 1, 32767); },
         {100000},
         ConfigurationVerdict::Broken},
        {"product below 32 bits",
         [](FileUnderTest& f) { setFactor(f, 1, -32768); },
         {100000},
         ConfigurationVerdict::Broken},
        {"bad factor on the last point only",
         [](FileUnderTest& f) { setFactor(f, 3, 32767); },
         {565, 80, 1200},
         ConfigurationVerdict::Broken},
        {"bad factor past the plan's points", [](FileUnderTest& f) { setFactor(f, 4, -32768); },
         kPoints, ConfigurationVerdict::Valid},
        {"empty point text: any factor gives 2 s",
         [](FileUnderTest& f) { setFactor(f, 1, -32768); },
         {0},
         ConfigurationVerdict::Valid},
        {"more points than a record holds", [](FileUnderTest&) {}, QList<int>(45, 565),
         ConfigurationVerdict::Valid},
        {"a bad factor among forty points", [](FileUnderTest& f) { setFactor(f, 40, -32768); },
         QList<int>(45, 565), ConfigurationVerdict::Broken},
    };
    for (const CheckCase& c : cases) {
        // Each case starts from a fresh valid file, so no mutation leaks into the next case.
        FileUnderTest file;
        c.change(file);
        EXPECT_EQ(verdictName(checkConfiguration(file.bytes(), kCode, c.pointTextLengths)),
                  verdictName(c.expected))
            << c.name;
    }
}

TEST(ConfigurationCheck, RulesApplyInOrder) {
    FileUnderTest everythingWrong;
    ASSERT_TRUE(setName(everythingWrong.record(4), QStringLiteral("OTHER")));
    everythingWrong.record(1).count = -1;
    // This file fails every rule at once: wrong name, negative record-1 count, and an oversized
    // viewing time.
    setFactor(everythingWrong, 1, 32767);

    // size first, then the name, then the rest
    EXPECT_EQ(checkConfiguration(everythingWrong.bytes() + '\0', kCode, kPoints),
              ConfigurationVerdict::WrongSize);
    EXPECT_EQ(checkConfiguration(everythingWrong.bytes(), kCode, kPoints),
              ConfigurationVerdict::ForeignLesson);
    // A bad name length outranks a foreign name, so this alone turns ForeignLesson into Broken.
    everythingWrong.record(4).nameLength = 16;
    EXPECT_EQ(checkConfiguration(everythingWrong.bytes(), kCode, kPoints),
              ConfigurationVerdict::Broken);
}

TEST(PointViewingTime, IsTheProductOverAHundredPlusTwo) {
    struct Case {
        int length;
        int factor;
        double seconds;
        qint64 counted;
        bool acceptable;
    };
    // In each row, seconds is length × factor / 100 + 2, and counted is that rounded half to even.
    // For example, 1 × −50 gives 1.5, which rounds to 2. The rejected 32767.5 is reported with
    // counted 0, not 32768.
    const Case cases[] = {
        {565, 50, 284.5, 284, true},      {565, 5, 30.25, 30, true},      {0, 32767, 2, 2, true},
        {1, -150, 0.5, 0, false},         {1, -50, 1.5, 2, true},         {300, 1, 5, 5, true},
        {100, 32765, 32767, 32767, true}, {950, 3449, 32767.5, 0, false},
    };
    for (const Case& c : cases) {
        const PointViewingTime time = pointViewingTime(c.length, c.factor);
        EXPECT_EQ(time.product, qint64{c.length} * c.factor);
        EXPECT_DOUBLE_EQ(time.seconds, c.seconds) << c.length << " × " << c.factor;
        EXPECT_EQ(time.counted, c.counted) << c.length << " × " << c.factor;
        EXPECT_EQ(time.acceptable, c.acceptable) << c.length << " × " << c.factor;
    }
    // The product is held in 64 bits, so even INT_MAX × 32767 is exact and is simply judged
    // unacceptable.
    const PointViewingTime huge = pointViewingTime(std::numeric_limits<int>::max(), 32767);
    EXPECT_EQ(huge.product, qint64{std::numeric_limits<int>::max()} * 32767);
    EXPECT_FALSE(huge.acceptable);
}

// A countdown is judged as the lesson reads it back: the loader writes the seconds with
// the user's decimal separator, and reading stops at a comma.
TEST(PointViewingTime, IsJudgedAsTheLessonReadsItBack) {
    struct Case {
        QLocale::Language language;
        int length;
        int factor;
        qint64 counted;
        bool acceptable;
    };
    // The rows pair each locale with its reading: Bulgarian writes a comma, so 0.6 reads back as 0
    // and 1.5 as 1, while C keeps the fraction.
    const Case cases[] = {
        {QLocale::Bulgarian, 140, -1, 0, false}, // "0,6" reads as 0
        {QLocale::C, 140, -1, 1, true},          // "0.6" reads as 0.6
        {QLocale::Bulgarian, 1, -50, 1, true},   // "1,5" reads as 1
        {QLocale::C, 1, -50, 2, true},           {QLocale::Bulgarian, 565, 50, 284, true},
    };
    const QLocale previous;
    for (const Case& c : cases) {
        QLocale::setDefault(QLocale(c.language));
        const PointViewingTime time = pointViewingTime(c.length, c.factor);
        EXPECT_EQ(time.counted, c.counted) << c.language << ": " << c.length << " × " << c.factor;
        EXPECT_EQ(time.acceptable, c.acceptable)
            << c.language << ": " << c.length << " × " << c.factor;
    }

    // The same file, with point 1's factor at −1 and a text of 140 characters, is Broken under
    // Bulgarian and Valid under C. That shows checkConfiguration follows the default locale.
    QLocale::setDefault(QLocale(QLocale::Bulgarian));
    FileUnderTest file;
    file.records[4].values[0] = -1;
    EXPECT_EQ(checkConfiguration(file.bytes(), kCode, {140}), ConfigurationVerdict::Broken);
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(checkConfiguration(file.bytes(), kCode, {140}), ConfigurationVerdict::Valid);
    // The locale saved at the start is restored because setDefault affects every later case in the
    // process.
    QLocale::setDefault(previous);
}
