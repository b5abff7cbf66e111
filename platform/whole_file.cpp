// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/whole_file.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QRandomGenerator>
#include <QStorageInfo>
#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString shown(const QString& folder) { return QDir::toNativeSeparators(folder); }

// Why `path` could not take `size` bytes, found by looking at the place afterwards: the
// errors Qt reports are English sentences, and a teacher needs to know what to change.
QString reasonFor(const QString& path, qint64 size) {
    if (path.isEmpty())
        return QStringLiteral("не е дадено име на файл");
    const QFileInfo file(path);
    if (file.isDir())
        return QStringLiteral("на това място има папка със същото име; дайте име на файл");
    if (file.fileName().toLocal8Bit().size() > NAME_MAX)
        return QStringLiteral("името на файла е твърде дълго (най-много %1 байта); дайте "
                              "по-кратко име")
            .arg(NAME_MAX);

    // The nearest part of the path that exists tells what is wrong with the folder.
    QString folder = file.absolutePath();
    QString missing;
    while (!QFileInfo::exists(folder) && !QDir(folder).isRoot()) {
        missing = folder;
        folder = QFileInfo(folder).absolutePath();
    }
    if (!QFileInfo(folder).isDir())
        return QStringLiteral("„%1“ е файл, а не папка; проверете пътя").arg(shown(folder));
    if (!missing.isEmpty())
        return QStringLiteral("папката „%1“ не съществува; създайте я или изберете друга")
            .arg(shown(missing));

    const QStorageInfo disk(folder);
    // /proc, /sys and their kind report no size at all: nothing can be stored there.
    if (disk.isValid() && disk.bytesTotal() <= 0)
        return QStringLiteral("папката „%1“ е системна и в нея не се записват файлове; "
                              "запишете на друго място")
            .arg(shown(folder));
    errno = 0;
    if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) != 0) {
        if (errno == EROFS)
            return QStringLiteral("дискът с папката „%1“ е само за четене (например защитен "
                                  "от запис); запишете на друго място")
                .arg(shown(folder));
        return QStringLiteral("нямате право да пишете в папката „%1“; изберете друга папка")
            .arg(shown(folder));
    }
    if (file.exists() && ::access(QFile::encodeName(path).constData(), W_OK) != 0 &&
        errno == EACCES)
        return QStringLiteral("файлът е защитен от запис; махнете защитата му или дайте друго "
                              "име");
    if (disk.isValid() && disk.bytesAvailable() < size + 4096)
        return QStringLiteral("на диска с папката „%1“ няма достатъчно място; освободете място "
                              "или запишете на друг диск")
            .arg(shown(folder));
    return QStringLiteral("системата отказа записа в папката „%1“; опитайте друга папка или "
                          "друг диск")
        .arg(shown(folder));
}

// A copy in progress is named after its file: the file's name, ".vesno-tmp-" and six
// letters or digits, in the file's own folder, so that the rename at the end replaces
// the file in one step and a copy left by a crash is told apart from anything else in
// the folder. A name too long for that is cut to fit.
constexpr char kCopyMark[] = ".vesno-tmp-";
constexpr int kRandomLength = 6;

QByteArray copyPrefix(const QByteArray& name) {
    const int room = NAME_MAX - int(sizeof(kCopyMark) - 1) - kRandomLength;
    return name.left(room) + kCopyMark;
}

bool isLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

QByteArray copyName(const QByteArray& prefix) {
    static constexpr char kLetters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray name = prefix;
    for (int i = 0; i < kRandomLength; ++i)
        name += kLetters[QRandomGenerator::global()->bounded(int(sizeof(kLetters) - 1))];
    return name;
}

bool isCopyName(QByteArrayView entry, const QByteArray& prefix) {
    if (entry.size() != prefix.size() + kRandomLength || !entry.startsWith(prefix))
        return false;
    for (const char c : entry.sliced(prefix.size()))
        if (!isLetterOrDigit(c))
            return false;
    return true;
}

// Removes `name` when it is certainly a copy left by this writer: a regular file of this
// user with no other name, and not locked by a save that is still running.
void removeIfLeftover(int folder, const QByteArray& name) {
    struct stat seen {};
    if (::fstatat(folder, name.constData(), &seen, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(seen.st_mode) || seen.st_uid != ::geteuid() || seen.st_nlink != 1)
        return;
    const int fd = ::openat(folder, name.constData(),
                            O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat opened {};
    if (::fstat(fd, &opened) == 0 && opened.st_dev == seen.st_dev && opened.st_ino == seen.st_ino &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0)
        ::unlinkat(folder, name.constData(), 0);
    ::close(fd);
}

void removeLeftovers(int folder, const QByteArray& prefix) {
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0)
        return;
    DIR* entries = ::fdopendir(listing);
    if (entries == nullptr) {
        ::close(listing);
        return;
    }
    QList<QByteArray> found;
    while (const dirent* entry = ::readdir(entries))
        if (isCopyName(entry->d_name, prefix))
            found << QByteArray(entry->d_name);
    ::closedir(entries);
    for (const QByteArray& name : found)
        removeIfLeftover(folder, name);
}

// Puts the bytes on the device itself, every step checked, down to the sync that brings
// out a late "no space" from the disk.
bool writeThrough(int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        left -= written;
    }
    return ::fsync(fd) == 0 || errno == EINVAL || errno == EROFS;
}

enum class Outcome { Saved, Failed, NoNamelessFiles };

// A copy is locked while its save runs, so that a save of the same file elsewhere does
// not take it for a leftover.
void lockCopy(int fd) { ::flock(fd, LOCK_EX | LOCK_NB); }

// Gives the nameless copy its name, or says that this system cannot. `name` is set only
// when the copy has it.
Outcome nameCopy(int fd, int folder, const QByteArray& prefix, QByteArray& name) {
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray candidate = copyName(prefix);
        bool named = ::linkat(AT_FDCWD, self.constData(), folder, candidate.constData(),
                              AT_SYMLINK_FOLLOW) == 0;
        // Without /proc, the descriptor itself, where the system allows it.
        if (!named && errno != EEXIST)
            named = ::linkat(fd, "", folder, candidate.constData(), AT_EMPTY_PATH) == 0;
        if (named) {
            name = candidate;
            return Outcome::Saved;
        }
        if (errno != EEXIST)
            return Outcome::NoNamelessFiles;
    }
    return Outcome::Failed;
}

// Writes the copy and renames it over `name` in `folder`. With `nameless`, the copy has
// no name until it is whole, so a crash while writing leaves nothing behind.
Outcome saveThroughCopy(int folder, const QByteArray& name, const QByteArray& bytes,
                        const struct stat* old, bool nameless) {
    const QByteArray prefix = copyPrefix(name);
    QByteArray copy;
    int fd = -1;
    if (nameless) {
        fd = ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (fd < 0)
            return errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL
                       ? Outcome::NoNamelessFiles
                       : Outcome::Failed;
    } else {
        for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
            copy = copyName(prefix);
            fd = ::openat(folder, copy.constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (fd < 0 && errno != EEXIST)
                return Outcome::Failed;
        }
        if (fd < 0)
            return Outcome::Failed;
    }
    lockCopy(fd);

    Outcome outcome = writeThrough(fd, bytes) ? Outcome::Saved : Outcome::Failed;
    // The new file keeps the permissions of the one it replaces.
    if (outcome == Outcome::Saved && old != nullptr)
        ::fchmod(fd, old->st_mode & 0777);
    if (outcome == Outcome::Saved && nameless)
        outcome = nameCopy(fd, folder, prefix, copy);
    // The rename replaces whatever the name is by then, a link planted meanwhile
    // included, and never follows it.
    if (outcome == Outcome::Saved &&
        ::renameat(folder, copy.constData(), folder, name.constData()) != 0)
        outcome = Outcome::Failed;
    if (outcome != Outcome::Saved && !copy.isEmpty())
        ::unlinkat(folder, copy.constData(), 0);
    ::close(fd);
    return outcome;
}

QString save(const QString& path, const QByteArray& bytes, bool nameless) {
    if (path.isEmpty())
        return reasonFor(path, bytes.size());
    if (const QString refused = refusedSaveTarget(path); !refused.isEmpty())
        return refused;
    const QByteArray encoded = QFile::encodeName(path);
    struct stat old {};
    const bool exists = ::lstat(encoded.constData(), &old) == 0;
    // A folder, or a file this user may not write.
    if (exists && (!S_ISREG(old.st_mode) || ::access(encoded.constData(), W_OK) != 0))
        return reasonFor(path, bytes.size());

    const qsizetype slash = encoded.lastIndexOf('/');
    const QByteArray name = encoded.mid(slash + 1);
    const QByteArray folderPath = slash < 0    ? QByteArray(".")
                                  : slash == 0 ? QByteArray("/")
                                               : encoded.left(slash);
    const int folder =
        name.isEmpty() ? -1 : ::open(folderPath.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return reasonFor(path, bytes.size());
    removeLeftovers(folder, copyPrefix(name));
    Outcome outcome = saveThroughCopy(folder, name, bytes, exists ? &old : nullptr, nameless);
    if (outcome == Outcome::NoNamelessFiles)
        outcome = saveThroughCopy(folder, name, bytes, exists ? &old : nullptr, false);
    ::close(folder);
    return outcome == Outcome::Saved ? QString() : reasonFor(path, bytes.size());
}

} // namespace

QString refusedSaveTarget(const QString& path) {
    struct stat seen {};
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &seen) != 0)
        return {};
    // Whoever may put a file in the folder may put a link there; the save stays in the
    // folder and never replaces what the link points to.
    if (S_ISLNK(seen.st_mode))
        return QStringLiteral("на това място има символна връзка (препратка към друго място), "
                              "а през връзка не се записва; изтрийте връзката или дайте друго "
                              "име");
    // A device or a pipe would be renamed away and replaced by a plain file.
    if (!S_ISREG(seen.st_mode) && !S_ISDIR(seen.st_mode))
        return QStringLiteral("на това място има устройство или канал, а не обикновен файл; "
                              "дайте друго име");
    return {};
}

QString saveWholeFile(const QString& path, const QByteArray& bytes) {
    return save(path, bytes, true);
}

QString saveWholeFileThroughNamedCopy(const QString& path, const QByteArray& bytes) {
    return save(path, bytes, false);
}
