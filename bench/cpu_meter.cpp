// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/cpu_meter.h"

#include <QDir>
#include <QFile>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// The cgroup v1 cpuacct hierarchy, where each group's cpuacct.usage holds its total CPU in
// nanoseconds.
const QString kHierarchy = QStringLiteral("/sys/fs/cgroup/cpuacct");

double secondsOf(const rusage& usage) {
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

bool writeText(const QString& path, const QByteArray& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

} // namespace

// Only root with cpuacct present gets a group, named after the process id, and writing that pid to
// cgroup.procs moves this process in, so every child it starts after joins too; if the folder
// cannot be made or the write fails, no group is kept and seconds falls back to getrusage.
CpuMeter::CpuMeter() {
    if (geteuid() != 0 || !QFile::exists(kHierarchy + QStringLiteral("/cpuacct.usage")))
        return;
    const QString group = kHierarchy + QStringLiteral("/vesno-check-bench-%1").arg(getpid());
    if (!QDir().mkdir(group))
        return;
    if (!writeText(group + QStringLiteral("/cgroup.procs"), QByteArray::number(getpid()))) {
        QDir().rmdir(group);
        return;
    }
    m_group = group;
}

CpuMeter::~CpuMeter() {
    if (m_group.isEmpty())
        return;
    // The process moves back to the root group first, since a group that still holds a process
    // cannot be removed.
    writeText(kHierarchy + QStringLiteral("/cgroup.procs"), QByteArray::number(getpid()));
    QDir().rmdir(m_group);
}

double CpuMeter::seconds() const {
    // Without a group, the total is own time plus that of ended children.
    if (m_group.isEmpty()) {
        rusage children{};
        getrusage(RUSAGE_CHILDREN, &children);
        return ownSeconds() + secondsOf(children);
    }
    QFile usage(m_group + QStringLiteral("/cpuacct.usage"));
    if (!usage.open(QIODevice::ReadOnly))
        return 0;
    // An unreadable usage file gives 0; nanoseconds become seconds, so 2500000000 reads as 2.5.
    return usage.readAll().trimmed().toLongLong() / 1e9;
}

double CpuMeter::ownSeconds() {
    rusage self{};
    getrusage(RUSAGE_SELF, &self);
    return secondsOf(self);
}

double CpuMeter::ownPeakMiB() {
    rusage self{};
    getrusage(RUSAGE_SELF, &self);
    return self.ru_maxrss / 1024.0; // kilobytes on Linux
}
