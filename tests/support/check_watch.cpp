// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/check_watch.h"

#include "platform/text_file.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <unistd.h>

namespace check_watch {

// Supplies what the check tests compare around a run: a digest of a folder tree, the processes
// still alive, Windows-1251 text, fixture files and small limits. treeDigest gathers one line per
// entry into a name-ordered map and hashes that map. leftProcesses scans /proc once to record each
// process's parent and to match sandbox names or the marker in the environment. It then walks the
// recorded parent chains to find descendants of this process.
QByteArray treeDigest(const QString& root) {
    QMap<QString, QByteArray> entries;
    // Hidden and System are included, so dot files, broken links and pipes count too.
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        const QString name = QDir(root).relativeFilePath(it.filePath());
        if (info.isSymLink()) {
            // A link is recorded by its target text and is never read through.
            entries[name] = "link " + info.symLinkTarget().toUtf8();
        } else if (info.isDir()) {
            entries[name] = "folder";
        } else if (!info.isFile()) {
            entries[name] = "special"; // a pipe is not opened: that would wait for a writer
        } else {
            QFile file(it.filePath());
            QCryptographicHash hash(QCryptographicHash::Sha256);
            // A file that cannot be opened still gets an entry, with the hash of no bytes.
            if (file.open(QIODevice::ReadOnly))
                hash.addData(&file);
            // Permissions are part of the entry, so a chmod alone changes the digest.
            entries[name] = "file " + hash.result().toHex() + ' ' +
                            QByteArray::number(static_cast<int>(info.permissions()));
        }
    }
    QCryptographicHash all(QCryptographicHash::Sha256);
    // QMap iterates in key order, so the digest does not depend on the order of the walk. The '\0'
    // keeps a name from running into its value.
    for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry)
        all.addData(entry.key().toUtf8() + '\0' + entry.value() + '\n');
    return all.result().toHex();
}

namespace {

QByteArray readProc(const QString& pid, const char* what) {
    QFile file(QStringLiteral("/proc/%1/%2").arg(pid, QLatin1String(what)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The parent's pid from /proc/PID/stat: the field after the name in parentheses.
qint64 parentOf(const QString& pid) {
    const QByteArray stat = readProc(pid, "stat");
    // The name may itself hold spaces or ')', so the search is for the last ')'. For "42 (a b) S 7
    // ...", the text after ") " splits into {"S", "7", ...}, which gives 7.
    const qsizetype close = stat.lastIndexOf(')');
    if (close < 0)
        return -1;
    const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() : -1;
}

} // namespace

QStringList leftProcesses(const QByteArray& marker) {
    const QByteArray wanted = "VESNO_CHECK_RUN=" + marker;
    QMap<qint64, qint64> parents;
    QStringList found;
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& pid : pids) {
        bool number = false;
        const qint64 id = pid.toLongLong(&number);
        // Entries of /proc that are not numbers are not processes.
        if (!number || id == getpid())
            continue;
        // This stays -1 when stat could not be read, for example when the process has already
        // ended.
        parents[id] = parentOf(pid);
        // A sandbox left to init, even as a zombie, is one that the check did not wait for.
        const QString name = QString::fromUtf8(readProc(pid, "comm")).trimmed();
        if (parents[id] == 1 && (name == QLatin1String("bwrap") || name == QLatin1String("dash")))
            found << pid + ' ' + name;
        else if (readProc(pid, "environ").split('\0').contains(wanted))
            found << pid + ' ' + QString::fromUtf8(readProc(pid, "comm")).trimmed();
    }
    for (auto entry = parents.cbegin(); entry != parents.cend(); ++entry) {
        qint64 up = entry.value();
        // Climbs at most 64 parents and stops at init (1) or at a parent that was not recorded,
        // which value() turns into -1.
        for (int depth = 0; depth < 64 && up > 1; ++depth) {
            if (up == getpid()) {
                const QString pid = QString::number(entry.key());
                const QString line = pid + ' ' + QString::fromUtf8(readProc(pid, "comm")).trimmed();
                // The line is built as in the first loop, so a process already found there is not
                // listed twice.
                if (!found.contains(line))
                    found << line;
                break;
            }
            up = parents.value(up, -1);
        }
    }
    return found;
}

QByteArray cp1251(const QString& text) { return text_file::toWindows1251(text); }

bool put(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // The result is false when open fails or when fewer bytes were written than given. The result
    // of mkpath is not checked; open fails instead.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Here 1LL << 30 is 1 GiB, 64 << 10 is 64 KiB and 64LL << 20 is 64 MiB. The run gets 256 MiB of
// memory, 1 MiB per file and 4 MiB of scratch space.
check::CheckLimits smallLimits() {
    check::CheckLimits limits;
    limits.compile.cpuSeconds = 5;
    limits.compile.wallSeconds = 20; // other builds may share the machine
    limits.compile.memoryBytes = 1LL << 30;
    limits.compile.outputBytes = 64 << 10;
    limits.compile.fileBytes = 64LL << 20;
    limits.compile.processes = 16;
    limits.compile.openFiles = 256;
    limits.compile.scratchBytes = 128LL << 20;
    limits.run.cpuSeconds = 1;
    limits.run.wallSeconds = 4; // the CPU limit is what binds a busy program
    limits.run.memoryBytes = 256LL << 20;
    limits.run.outputBytes = 64 << 10;
    limits.run.fileBytes = 1 << 20;
    limits.run.processes = 8;
    limits.run.openFiles = 32;
    limits.run.scratchBytes = 4 << 20;
    return limits;
}

} // namespace check_watch
