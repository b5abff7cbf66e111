// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/links.h"

#include <QDir>
#include <QFile>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

// Provides helpers for tests about symbolic links. Links are made and detected with the POSIX
// calls. A snapshot describes one folder as lines that can be compared before and after an
// operation. Other helpers give the name of the writer's temporary copy and write a whole file
// with chosen permissions.
bool makeLink(const QString& target, const QString& link) {
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) ==
           0;
}

bool isLink(const QString& path) {
    struct stat seen {};
    // lstat, unlike stat, reports the link itself, even when its target is missing.
    return ::lstat(QFile::encodeName(path).constData(), &seen) == 0 && S_ISLNK(seen.st_mode);
}

QStringList entriesAsTheyAre(const QString& folder) {
    QStringList entries;
    const QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                     QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        const QString path = QDir(folder).filePath(name);
        struct stat seen {};
        if (::lstat(QFile::encodeName(path).constData(), &seen) != 0) {
            // An entry that was listed but is gone by the time of lstat is noted rather than
            // skipped.
            entries << name + QStringLiteral(": gone");
        } else if (S_ISLNK(seen.st_mode)) {
            QByteArray target(PATH_MAX, '\0');
            // readlink adds no terminating zero and returns -1 on failure. left() takes the
            // length, floored at 0, which gives the target or an empty text.
            const ssize_t length =
                ::readlink(QFile::encodeName(path).constData(), target.data(), target.size());
            entries << name + QStringLiteral(": link to ") +
                           QFile::decodeName(target.left(qMax<ssize_t>(length, 0)));
        } else if (S_ISDIR(seen.st_mode)) {
            entries << name + QStringLiteral(": folder");
        } else {
            QFile file(path);
            const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : "<unread>";
            // The mode is masked with 07777 and printed in octal, so a 0644 file reads "file 644",
            // with special bits included.
            entries << name +
                           QStringLiteral(": file %1, owner %2: ")
                               .arg(seen.st_mode & 07777, 0, 8)
                               .arg(seen.st_uid) +
                           QString::fromLatin1(bytes);
        }
    }
    return entries;
}

QStringList withoutEntry(QStringList entries, const QString& name) {
    entries.removeIf(
        [&name](const QString& line) { return line.startsWith(name + QStringLiteral(": ")); });
    return entries;
}

QString copyNameOf(const QString& name, const QString& letters) {
    return name + QStringLiteral(".vesno-tmp-") + letters;
}

bool writeFile(const QString& path, const QByteArray& bytes, QFile::Permissions permissions) {
    QFile file(path);
    // && stops at the first failing step, so permissions are set only after a complete write.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
           file.setPermissions(permissions);
}
