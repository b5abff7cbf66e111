#include "platform/text_file.h"
#include "platform/whole_file.h"
#include "tests/support/settings_tool_run.h"
#include "tests/support/small_file_system.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray kOld = QByteArray(600, 'o');
const QByteArray kNew = QByteArray(600, 'n');

TEST(WholeFile, WritesTheBytesAndReplacesAnOldFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("TSRC1.VFG"));
    EXPECT_EQ(saveWholeFile(path, kOld), QString());
    EXPECT_EQ(fileBytes(path), kOld);
    EXPECT_EQ(saveWholeFile(path, kNew), QString());
    EXPECT_EQ(fileBytes(path), kNew);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("TSRC1.VFG")})
        << "no temporary file is left behind";
}

TEST(WholeFile, PathsThatCannotHoldAFileAreNamedInBulgarian) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    ASSERT_EQ(saveWholeFile(dir.filePath(QStringLiteral("plain")), kOld), QString());
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe"))).constData(), 0644),
              0);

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
        {"a pipe where the file is meant", dir.filePath(QStringLiteral("pipe")),
         QStringLiteral("канал")},
        {"a system folder", QStringLiteral("/proc/vesno-test.VFG"), QStringLiteral("системна")},
        {"name too long", dir.filePath(QString(300, QLatin1Char('a'))),
         QStringLiteral("твърде дълго")},
    };
    for (const auto& c : cases) {
        const QString reason = saveWholeFile(c.path, kNew);
        EXPECT_TRUE(isBulgarianMessage(reason)) << c.label << ": " << reason.toStdString();
        EXPECT_TRUE(reason.contains(c.mentions)) << c.label << ": " << reason.toStdString();
    }
    EXPECT_EQ(fileBytes(dir.filePath(QStringLiteral("plain"))), kOld);
    EXPECT_EQ(
        QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
        (QStringList{QStringLiteral("folder"), QStringLiteral("pipe"), QStringLiteral("plain")}));
    EXPECT_FALSE(QFileInfo(dir.filePath(QStringLiteral("pipe"))).isFile()) << "the pipe is kept";
}

TEST(WholeFile, AWriteProtectedFileIsNamedAndKept) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write to a write-protected file";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("TSRC1.VFG"));
    ASSERT_EQ(saveWholeFile(path, kOld), QString());
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup));
    const QString reason = saveWholeFile(path, kNew);
    EXPECT_TRUE(reason.contains(QStringLiteral("защитен от запис"))) << reason.toStdString();
    EXPECT_EQ(fileBytes(path), kOld);
}

// Both writers of the program go through saveWholeFile: the settings tool directly and
// the answer files through text_file. Each must fail honestly on a full or read-only disk.
struct Writer {
    const char* label;
    bool givesReason;
    std::function<bool(const QString&, const QByteArray&, QString&)> write;
};

const Writer kWriters[] = {
    {"whole file", true,
     [](const QString& path, const QByteArray& bytes, QString& reason) {
         reason = saveWholeFile(path, bytes);
         return reason.isEmpty();
     }},
    {"answer file", false,
     [](const QString& path, const QByteArray& bytes, QString&) {
         text_file::Writer writer(path);
         writer.write(QString::fromLatin1(bytes));
         return writer.commit();
     }},
};

// A full disk and a read-only one, each under both writers: the old file stays whole,
// no new or temporary file appears, and the reason says what is wrong with the disk.
TEST(WholeFile, AFullOrReadOnlyDiskIsReportedAndTheOldFileStays) {
    const struct {
        const char* label;
        bool (SmallFileSystem::*spoil)();
        QString says;
    } disks[] = {
        {"full", &SmallFileSystem::fill, QStringLiteral("място")},
        {"read-only", &SmallFileSystem::makeReadOnly, QStringLiteral("само за четене")},
    };
    for (const auto& state : disks) {
        for (const Writer& writer : kWriters) {
            const std::string label = std::string(state.label) + ", " + writer.label;
            SmallFileSystem disk;
            if (!disk.mounted())
                GTEST_SKIP() << disk.problem().toStdString();
            const QString path = disk.filePath(QStringLiteral("TSRC1.VFG"));
            ASSERT_EQ(saveWholeFile(path, kOld), QString());
            ASSERT_TRUE((disk.*state.spoil)()) << label;
            const QMap<QString, QByteArray> before = folderSnapshot(disk.path());

            for (const QString& name : {QStringLiteral("TSRC1.VFG"), QStringLiteral("fresh.TXT")}) {
                QString reason;
                EXPECT_FALSE(writer.write(disk.filePath(name), kNew, reason)) << label;
                if (writer.givesReason) {
                    EXPECT_TRUE(isBulgarianMessage(reason))
                        << label << ": " << reason.toStdString();
                    EXPECT_TRUE(reason.contains(state.says))
                        << label << ": " << reason.toStdString();
                }
            }
            EXPECT_EQ(folderSnapshot(disk.path()), before) << label;
            EXPECT_EQ(fileBytes(path), kOld) << label;
        }
    }
}

} // namespace
