// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/drive_type.h"
#include "platform/files.h"
#include "platform/text_file.h"
#include "tests/support/as_ordinary_user.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

TEST(DriveType, ClassifiesFileSystems) {
    const struct {
        const char* type;
        bool removable;
        DriveType expected;
    } cases[] = {
        {"ext4", false, DriveType::Fixed},         {"ext4", true, DriveType::Removable},
        {"vfat", true, DriveType::Removable},      {"btrfs", false, DriveType::Fixed},
        {"xfs", false, DriveType::Fixed},          {"overlay", false, DriveType::Fixed},
        {"nfs", false, DriveType::Network},        {"nfs4", false, DriveType::Network},
        {"cifs", false, DriveType::Network},       {"smb3", false, DriveType::Network},
        {"fuse.sshfs", false, DriveType::Network}, {"iso9660", true, DriveType::CdRom},
        {"udf", false, DriveType::CdRom},          {"tmpfs", false, DriveType::RamDisk},
        {"ramfs", false, DriveType::RamDisk},      {"", false, DriveType::Unknown},
        {"NFS", false, DriveType::Network},
    };
    for (const auto& c : cases)
        EXPECT_EQ(drive_type::classify(c.type, c.removable), c.expected)
            << c.type << (c.removable ? " removable" : "");
}

TEST(DriveType, TestsCanDecideTheAnswerForTheCurrentFolder) {
    drive_type::overrideForCurrentFolder(DriveType::CdRom);
    EXPECT_EQ(drive_type::ofCurrentFolder(), DriveType::CdRom);
    drive_type::overrideForCurrentFolder(std::nullopt);
    EXPECT_NE(drive_type::ofCurrentFolder(), DriveType::CdRom);
}

TEST(Files, ExistenceAndLength) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.bin");
    EXPECT_FALSE(files::exists(path));
    EXPECT_EQ(files::length(path), -1);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(600, 'x'));
    file.close();
    EXPECT_TRUE(files::exists(path));
    EXPECT_EQ(files::length(path), 600);
    EXPECT_FALSE(files::exists(dir.path())) << "a folder is not a file";
}

TEST(TextFile, WritesWindows1251AndMarksMissingCharactersWithQuestionMarks) {
    EXPECT_EQ(text_file::toWindows1251("Задача"), QByteArray("\xc7\xe0\xe4\xe0\xf7\xe0"));
    EXPECT_EQ(text_file::toWindows1251(QString::fromUtf8("a€b")), QByteArray("a\x88"
                                                                             "b"));
    EXPECT_EQ(text_file::toWindows1251(QString::fromUtf8("x中y😀z")), QByteArray("x?y?z"));
}

TEST(TextFile, WriterEndsLinesWithCrLfAndReplacesTheFileWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath("out.txt");
    {
        text_file::Writer writer(path);
        writer.writeLine("Ред 1");
        writer.write("край");
        ASSERT_TRUE(writer.commit());
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("\xd0\xe5\xe4 1\r\n\xea\xf0\xe0\xe9"));
    file.close();
    ASSERT_TRUE(text_file::write(path, "x"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("x"));
}

TEST(TextFile, AFolderThatRefusesWritingIsReportedAndTheOldFileStays) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write into a read-only folder";
    QTemporaryDir dir;
    const QString path = dir.filePath("old.txt");
    ASSERT_TRUE(text_file::write(path, "old"));
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_FALSE(text_file::write(path, "new"));
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("old"));
}

// Runs as root in CI, where the case above is skipped.
TEST(TextFile, AFolderThatRefusesWritingHoldsForAnOrdinaryUser) {
    runAgainAsAnOrdinaryUser(
        QStringLiteral("TextFile.AFolderThatRefusesWritingIsReportedAndTheOldFileStays"),
        {QStringLiteral("TextFile.AFolderThatRefusesWritingIsReportedAndTheOldFileStays")});
}

TEST(TextFile, AnImpossiblePathIsReported) {
    QTemporaryDir dir;
    EXPECT_FALSE(text_file::write(dir.filePath("no-such-folder/out.txt"), "x"));
}

} // namespace
