#include "content/configuration_check.h"
#include "content/configuration_record.h"
#include "settings/lesson_facts.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <map>
#include <string>

// Every seed of the fuzzer, replayed: each must get the verdict its name starts with,
// and every record of a whole file must decode and encode back to the same bytes.
TEST(ConfigurationCorpus, EverySeedGetsTheVerdictItsNameSays) {
    const std::map<QString, ConfigurationVerdict> verdictOfPrefix = {
        {QStringLiteral("valid"), ConfigurationVerdict::Valid},
        {QStringLiteral("wrongsize"), ConfigurationVerdict::WrongSize},
        {QStringLiteral("foreign"), ConfigurationVerdict::ForeignLesson},
        {QStringLiteral("broken"), ConfigurationVerdict::Broken},
    };
    const LessonFacts lesson = builtInLesson();
    const QDir corpus(QStringLiteral(VESNO_SOURCE_DIR "/fuzz/corpus"));
    const QStringList names = corpus.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(names.isEmpty()) << corpus.path().toStdString();

    std::map<QString, int> seen;
    for (const QString& name : names) {
        const std::string label = name.toStdString();
        QFile file(corpus.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << label;
        const QByteArray bytes = file.readAll();

        const QString prefix = name.section(QLatin1Char('-'), 0, 0);
        const auto expected = verdictOfPrefix.find(prefix);
        ASSERT_NE(expected, verdictOfPrefix.end()) << label << " has no verdict in its name";
        ++seen[prefix];
        EXPECT_EQ(checkConfiguration(bytes, lesson.code, lesson.pointTextLengths), expected->second)
            << label;

        if (bytes.size() != kFileSize)
            continue;
        for (int k = 1; k <= kRecordCount; ++k) {
            const std::optional<ConfigurationRecord> record = decodeRecordOfFile(bytes, k);
            ASSERT_TRUE(record.has_value()) << label << " record " << k;
            EXPECT_EQ(encodeRecord(*record), bytes.mid((k - 1) * kRecordSize, kRecordSize))
                << label << " record " << k;
            EXPECT_LE(decodeName(*record).size(), kNameFieldSize) << label << " record " << k;
        }
    }
    for (const auto& [prefix, verdict] : verdictOfPrefix)
        EXPECT_GT(seen[prefix], 0) << "no seed for " << prefix.toStdString();
}
