// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/small_file_system.h"

#include <QByteArray>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

// Mounts a tmpfs of the given size on a fresh temporary folder in the constructor and detaches it
// in the destructor. fill and makeReadOnly act on that mount. When mounting fails, m_problem holds
// the reason and mounted() stays false.
SmallFileSystem::SmallFileSystem(int kilobytes) {
    if (!m_dir.isValid()) {
        m_problem = QStringLiteral("no temporary folder");
        return;
    }
    // For the default of 64 this is "size=64k,mode=0755".
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0755";
    if (::mount("tmpfs", m_dir.path().toLocal8Bit().constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                options.constData()) != 0) {
        m_problem = QStringLiteral("cannot mount a tmpfs here (%1); needs root")
                        .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    m_mounted = true;
}

SmallFileSystem::~SmallFileSystem() {
    // Detached, so that a file still open elsewhere cannot keep the mount behind.
    if (m_mounted)
        ::umount2(m_dir.path().toLocal8Bit().constData(), MNT_DETACH);
}

bool SmallFileSystem::fill() {
    const QByteArray path = filePath(QStringLiteral("filler")).toLocal8Bit();
    // O_APPEND makes each write land at the current end of the file.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0)
        return false;
    const QByteArray block(512, 'f');
    bool full = false;
    // Fill in big steps, then byte by byte, so that not even a partial page is left.
    for (qsizetype step : {qsizetype{512}, qsizetype{1}}) {
        for (;;) {
            const ssize_t written = ::write(fd, block.constData(), step);
            if (written < 0) {
                // Only ENOSPC counts as full. The byte-by-byte step runs after the 512-byte step
                // and sets `full` again, so its outcome decides the result.
                full = errno == ENOSPC;
                break;
            }
        }
    }
    ::close(fd);
    return full;
}

bool SmallFileSystem::makeReadOnly() {
    // MS_REMOUNT changes the flags of the existing mount and keeps its files. The flags given
    // replace the old ones, which is why nosuid and nodev are repeated.
    return ::mount("tmpfs", m_dir.path().toLocal8Bit().constData(), "tmpfs",
                   MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0;
}
