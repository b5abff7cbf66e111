#include "platform/whole_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>
#include <cerrno>
#include <climits>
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

// Puts the bytes on the device itself. The buffered writer of QSaveFile can report
// success on a full disk and then rename an empty file over the old one, so every step
// is checked here, down to the sync that brings out a late "no space" from the disk.
bool writeThrough(QSaveFile& file, const QByteArray& bytes) {
    if (file.write(bytes) != bytes.size() || file.error() != QFileDevice::NoError)
        return false;
    if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS)
        return false;
    return file.error() == QFileDevice::NoError;
}

} // namespace

QString saveWholeFile(const QString& path, const QByteArray& bytes) {
    if (path.isEmpty())
        return reasonFor(path, bytes.size());
    // A device or a pipe would be renamed away and replaced by a plain file.
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isFile() && !existing.isDir())
        return QStringLiteral("на това място има устройство или канал, а не обикновен файл; "
                              "дайте друго име");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return reasonFor(path, bytes.size());
    if (!writeThrough(file, bytes)) {
        file.cancelWriting();
        return reasonFor(path, bytes.size());
    }
    if (!file.commit())
        return reasonFor(path, bytes.size());
    return {};
}
