#include "platform/text_file.h"
#include "platform/whole_file.h"
#include "tests/support/small_file_system.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<missing>";
    return file.readAll();
}

// A reason is for a Bulgarian teacher or student: apart from the names of files and
// folders it quotes, it holds no Latin letters (the system's English is kept out).
void expectBulgarian(QString reason, const QStringList& quoted, const std::string& label) {
    EXPECT_FALSE(reason.isEmpty()) << label;
    for (const QString& name : quoted)
        reason.remove(name);
    EXPECT_FALSE(reason.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))))
        << label << ": " << reason.toStdString();
    EXPECT_TRUE(reason.contains(QRegularExpression(QStringLiteral("[а-яА-Я]"))))
        << label << ": " << reason.toStdString();
}

const QByteArray kOld = QByteArray(600, 'o');
const QByteArray kNew = QByteArray(600, 'n');

TEST(WholeFile, WritesTheBytesAndReplacesAnOldFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("TSRC1.VFG"));
    EXPECT_EQ(saveWholeFile(path, kOld), QString());
    EXPECT_EQ(contentsOf(path), kOld);
    EXPECT_EQ(saveWholeFile(path, kNew), QString());
    EXPECT_EQ(contentsOf(path), kNew);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("TSRC1.VFG")})
        << "no temporary file is left behind";
}

TEST(WholeFile, PathsThatCannotHoldAFileAreNamedInBulgarian) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    ASSERT_EQ(saveWholeFile(dir.filePath(QStringLiteral("plain")), kOld), QString());

    const struct {
        const char* label;
        QString path;
        QString mentions; // a word the reason must hold
    } cases[] = {
        {"empty name", QString(), QStringLiteral("име")},
        {"a folder where the file is meant", dir.filePath(QStringLiteral("folder")),
         QStringLiteral("папка")},
        {"folder missing", dir.filePath(QStringLiteral("none/x.VFG")),
         QStringLiteral("не съществува")},
        {"a file where a folder is meant", dir.filePath(QStringLiteral("plain/x.VFG")),
         QStringLiteral("не папка")},
        {"name too long", dir.filePath(QString(300, QLatin1Char('a'))),
         QStringLiteral("твърде дълго")},
    };
    for (const auto& c : cases) {
        const QString reason = saveWholeFile(c.path, kNew);
        expectBulgarian(reason,
                        {dir.path(), c.path, QStringLiteral("plain"), QStringLiteral("none"),
                         QStringLiteral("folder")},
                        c.label);
        EXPECT_TRUE(reason.contains(c.mentions)) << c.label << ": " << reason.toStdString();
    }
    EXPECT_EQ(contentsOf(dir.filePath(QStringLiteral("plain"))), kOld);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{QStringLiteral("folder"), QStringLiteral("plain")}));
}

// Both writers of the program go through saveWholeFile: the settings tool directly and
// the answer files through text_file. Each must fail honestly on a full or read-only disk.
struct Writer {
    const char* label;
    std::function<bool(const QString&, const QByteArray&, QString&)> write;
};

const Writer kWriters[] = {
    {"whole file",
     [](const QString& path, const QByteArray& bytes, QString& reason) {
         reason = saveWholeFile(path, bytes);
         return reason.isEmpty();
     }},
    {"answer file",
     [](const QString& path, const QByteArray& bytes, QString&) {
         text_file::Writer writer(path);
         writer.write(QString::fromLatin1(bytes));
         return writer.commit();
     }},
};

TEST(WholeFile, AFullDiskIsReportedAndTheOldFileStays) {
    for (const Writer& writer : kWriters) {
        SmallFileSystem disk;
        if (!disk.mounted())
            GTEST_SKIP() << disk.problem().toStdString();
        const QString path = disk.filePath(QStringLiteral("TSRC1.VFG"));
        ASSERT_EQ(saveWholeFile(path, kOld), QString());
        ASSERT_TRUE(disk.fill()) << writer.label;

        QString reason;
        EXPECT_FALSE(writer.write(path, kNew, reason)) << writer.label;
        EXPECT_EQ(contentsOf(path), kOld) << writer.label;
        EXPECT_FALSE(writer.write(disk.filePath(QStringLiteral("fresh.TXT")), kNew, reason))
            << writer.label;
        EXPECT_FALSE(QFile::exists(disk.filePath(QStringLiteral("fresh.TXT")))) << writer.label;
        EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden),
                  (QStringList{QStringLiteral("filler"), QStringLiteral("TSRC1.VFG")}))
            << writer.label << ": no temporary file is left behind";
        if (!reason.isEmpty()) {
            expectBulgarian(reason, {disk.path()}, writer.label);
            EXPECT_TRUE(reason.contains(QStringLiteral("място"))) << reason.toStdString();
        }
    }
}

TEST(WholeFile, AReadOnlyDiskIsReportedAndTheOldFileStays) {
    for (const Writer& writer : kWriters) {
        SmallFileSystem disk;
        if (!disk.mounted())
            GTEST_SKIP() << disk.problem().toStdString();
        const QString path = disk.filePath(QStringLiteral("TSRC1.VFG"));
        ASSERT_EQ(saveWholeFile(path, kOld), QString());
        ASSERT_TRUE(disk.makeReadOnly()) << writer.label;

        QString reason;
        EXPECT_FALSE(writer.write(path, kNew, reason)) << writer.label;
        EXPECT_EQ(contentsOf(path), kOld) << writer.label;
        if (!reason.isEmpty()) {
            expectBulgarian(reason, {disk.path()}, writer.label);
            EXPECT_TRUE(reason.contains(QStringLiteral("само за четене"))) << reason.toStdString();
        }
    }
}

} // namespace
