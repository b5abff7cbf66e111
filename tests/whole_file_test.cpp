// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text_file.h"
#include "platform/whole_file.h"
#include "tests/support/as_ordinary_user.h"
#include "tests/support/links.h"
#include "tests/support/settings_tool_run.h"
#include "tests/support/small_file_system.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/file.h>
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
    {"whole file on a memory stick", true,
     [](const QString& path, const QByteArray& bytes, QString& reason) {
         reason = saveWholeFileThroughNamedCopy(path, bytes);
         return reason.isEmpty();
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

// The writer as it runs on most disks, and as it runs where a file cannot be without a
// name (a FAT memory stick), where its copy is named from the start.
const struct {
    const char* label;
    QString (*save)(const QString&, const QByteArray&);
} kWays[] = {
    {"nameless copy", &saveWholeFile},
    {"named copy", &saveWholeFileThroughNamedCopy},
};

TEST(WholeFile, TheNewFileKeepsThePermissionsOfTheOldOne) {
    for (const auto& way : kWays) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("TSRC1_01.TXT"));
        ASSERT_EQ(way.save(path, kOld), QString()) << way.label;
        const QFile::Permissions own = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
        ASSERT_TRUE(QFile::setPermissions(path, own));
        EXPECT_EQ(way.save(path, kNew), QString()) << way.label;
        EXPECT_EQ(fileBytes(path), kNew) << way.label;
        EXPECT_EQ(QFile::permissions(path) & 0x7077, own) << way.label;
    }
}

// A lesson folder and a place outside it, for names that lead out of the folder.
struct Places {
    QTemporaryDir lesson;
    QTemporaryDir outside;
    QString name = QStringLiteral("TSRC1_01.TXT");
    QString path() const { return lesson.filePath(name); }
    QString away(const QString& name) const { return outside.filePath(name); }
};

// What may stand under the answer file's name, and what the writer says then.
struct NameCase {
    const char* label;
    std::function<bool(Places&)> plant;
    QString says;      // the reason holds this
    bool ordinaryUser; // permissions bind only an ordinary user, not root
};

// A file owned by root that this user cannot write: for root, its own read-only file;
// for anyone else, a system file.
QString rootOwnedFile(const Places& places) {
    if (::geteuid() == 0) {
        const QString path = places.away(QStringLiteral("root.TXT"));
        return writeFile(path, kOld, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther)
                   ? path
                   : QString();
    }
    struct stat seen {};
    return ::stat("/etc/passwd", &seen) == 0 && seen.st_uid == 0 ? QStringLiteral("/etc/passwd")
                                                                 : QString();
}

const NameCase kNameCases[] = {
    {"a link to a writable file outside the folder",
     [](Places& p) {
         return writeFile(p.away(QStringLiteral("other.TXT")), kOld) &&
                makeLink(p.away(QStringLiteral("other.TXT")), p.path());
     },
     kLink, false},
    {"a dangling link",
     [](Places& p) { return makeLink(p.away(QStringLiteral("none.TXT")), p.path()); }, kLink,
     false},
    {"a dangling link in the folder itself",
     [](Places& p) { return makeLink(QStringLiteral("none.TXT"), p.path()); }, kLink, false},
    {"a link to a root-owned file",
     [](Places& p) {
         const QString target = rootOwnedFile(p);
         return !target.isEmpty() && makeLink(target, p.path());
     },
     kLink, false},
    {"a link to a folder outside", [](Places& p) { return makeLink(p.outside.path(), p.path()); },
     kLink, false},
    {"a link to a link to a file outside",
     [](Places& p) {
         return writeFile(p.away(QStringLiteral("other.TXT")), kOld) &&
                makeLink(p.away(QStringLiteral("other.TXT")), p.away(QStringLiteral("hop"))) &&
                makeLink(p.away(QStringLiteral("hop")), p.path());
     },
     kLink, false},
    {"a folder", [](Places& p) { return QDir(p.lesson.path()).mkdir(p.name); },
     QStringLiteral("папка със същото име"), false},
    {"a read-only file",
     [](Places& p) { return writeFile(p.path(), kOld, QFile::ReadOwner | QFile::ReadGroup); },
     QStringLiteral("защитен от запис"), true},
    {"a folder without write permission",
     [](Places& p) {
         return writeFile(p.path(), kOld) &&
                QFile::setPermissions(p.lesson.path(), QFile::ReadOwner | QFile::ExeOwner);
     },
     QStringLiteral("нямате право да пишете"), true},
};

// Each case under each way of writing: the save is refused with the reason, and neither
// the lesson folder nor the place outside changes in any byte.
void checkNameCases(bool ordinaryUser) {
    for (const NameCase& c : kNameCases) {
        if (c.ordinaryUser != ordinaryUser)
            continue;
        for (const auto& way : kWays) {
            const std::string label = std::string(c.label) + ", " + way.label;
            Places places;
            ASSERT_TRUE(places.lesson.isValid() && places.outside.isValid());
            ASSERT_TRUE(c.plant(places)) << label;
            const auto lessonBefore = entriesAsTheyAre(places.lesson.path());
            const auto outsideBefore = entriesAsTheyAre(places.outside.path());
            const QByteArray system = fileBytes(QStringLiteral("/etc/passwd"));

            const QString reason = way.save(places.path(), kNew);
            EXPECT_TRUE(isBulgarianMessage(reason)) << label << ": " << reason.toStdString();
            EXPECT_TRUE(reason.contains(c.says)) << label << ": " << reason.toStdString();
            EXPECT_EQ(entriesAsTheyAre(places.lesson.path()), lessonBefore) << label;
            EXPECT_EQ(entriesAsTheyAre(places.outside.path()), outsideBefore) << label;
            EXPECT_EQ(fileBytes(QStringLiteral("/etc/passwd")), system) << label;
            QFile::setPermissions(places.lesson.path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }
}

TEST(WholeFileLinks, ANameThatLeadsOutOrCannotBeAFileIsRefused) { checkNameCases(false); }

TEST(WholeFileLinks, WhatPermissionsForbidAnOrdinaryUserIsRefused) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes whatever the permissions say; HoldForAnOrdinaryUser runs "
                        "these cases as the user nobody";
    checkNameCases(true);
}

// Runs as root in CI: the cases that need an ordinary user run again in this same binary
// as the user nobody, with the link and leftover tests of the lesson's own save paths.
TEST(WholeFileLinks, HoldForAnOrdinaryUser) {
    runAgainAsAnOrdinaryUser(
        QStringLiteral("WholeFileLinks.*:*IsALink*:*Leftover*:WholeFile.AWriteProtected*:"
                       "-*HoldForAnOrdinaryUser"),
        {QStringLiteral("WholeFileLinks.WhatPermissionsForbidAnOrdinaryUserIsRefused"),
         QStringLiteral("WholeFile.AWriteProtectedFileIsNamedAndKept")});
}

// Copies that a save cut off between naming its copy and the rename left behind: the
// next save of the same file removes them, and nothing that only looks like them.
TEST(WholeFileLeftovers, TheNextSaveRemovesALeftoverAndNothingElse) {
    const QString name = QStringLiteral("TSRC1_01.TXT");
    for (const auto& way : kWays) {
        for (const bool oldFile : {true, false}) {
            const std::string label = std::string(way.label) + (oldFile ? ", over" : ", new");
            QTemporaryDir dir;
            QTemporaryDir outside;
            ASSERT_TRUE(dir.isValid() && outside.isValid());
            const auto here = [&dir](const QString& n) { return dir.filePath(n); };
            if (oldFile) {
                ASSERT_TRUE(writeFile(here(name), kOld));
            }
            const QString leftover = copyNameOf(name, QStringLiteral("Ab12Cd"));
            ASSERT_TRUE(writeFile(here(leftover), "cut off"));

            // What only looks like a leftover.
            for (const QString& lookAlike :
                 {copyNameOf(name, QStringLiteral("Ab12C")),
                  copyNameOf(name, QStringLiteral("Ab12Cde")),
                  copyNameOf(name, QStringLiteral("Ab_2Cd")), copyNameOf(name, {}),
                  copyNameOf(QStringLiteral("TSRC1_02.TXT"), QStringLiteral("Ab12Cd")),
                  copyNameOf(QStringLiteral("tsrc1_01.TXT"), QStringLiteral("Ab12Cd")),
                  name + QStringLiteral(".OptKMp"), QStringLiteral("x") + leftover})
                ASSERT_TRUE(writeFile(here(lookAlike), "student's"));
            ASSERT_TRUE(writeFile(outside.filePath(QStringLiteral("other.TXT")), kOld));
            ASSERT_TRUE(makeLink(outside.filePath(QStringLiteral("other.TXT")),
                                 here(copyNameOf(name, QStringLiteral("Link01")))));
            ASSERT_TRUE(makeLink(QStringLiteral("nowhere"),
                                 here(copyNameOf(name, QStringLiteral("Link02")))));
            ASSERT_TRUE(QDir(dir.path()).mkdir(copyNameOf(name, QStringLiteral("Fold01"))));
            // A file with a second name is somebody's file.
            ASSERT_TRUE(writeFile(here(QStringLiteral("twin.TXT")), "twin"));
            ASSERT_EQ(::link(QFile::encodeName(here(QStringLiteral("twin.TXT"))).constData(),
                             QFile::encodeName(here(copyNameOf(name, QStringLiteral("Twin01"))))
                                 .constData()),
                      0);
            // The copy of a save that is still running elsewhere holds a lock.
            const QString busy = here(copyNameOf(name, QStringLiteral("Busy01")));
            ASSERT_TRUE(writeFile(busy, "running"));
            QFile running(busy);
            ASSERT_TRUE(running.open(QIODevice::ReadOnly));
            ASSERT_EQ(::flock(running.handle(), LOCK_EX | LOCK_NB), 0);
            // Another user's file, where this user can make one.
            if (::geteuid() == 0) {
                const QString foreign = here(copyNameOf(name, QStringLiteral("Othr01")));
                ASSERT_TRUE(writeFile(foreign, "another user's"));
                ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);
            }

            const QStringList expected =
                withoutEntry(withoutEntry(entriesAsTheyAre(dir.path()), leftover), name);
            const QStringList outsideBefore = entriesAsTheyAre(outside.path());
            ASSERT_EQ(way.save(here(name), kNew), QString()) << label;

            EXPECT_EQ(fileBytes(here(name)), kNew) << label;
            EXPECT_EQ(withoutEntry(entriesAsTheyAre(dir.path()), name), expected) << label;
            EXPECT_FALSE(QFileInfo::exists(here(leftover))) << label;
            EXPECT_EQ(entriesAsTheyAre(outside.path()), outsideBefore) << label;
        }
    }
}

// A name so long that the copy's name would not fit is cut: the save works, and its
// leftover is still found.
TEST(WholeFileLeftovers, ALongNameIsSavedAndItsLeftoverRemoved) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString name = QString(250, QLatin1Char('a'));
    const QString leftover = copyNameOf(name.left(238), QStringLiteral("zZ09zZ"));
    ASSERT_TRUE(writeFile(dir.filePath(leftover), "cut off"));
    for (const auto& way : kWays) {
        EXPECT_EQ(way.save(dir.filePath(name), kNew), QString()) << way.label;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name})
            << way.label;
        ASSERT_TRUE(writeFile(dir.filePath(leftover), "cut off"));
    }
}

} // namespace
