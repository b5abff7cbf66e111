// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The CPU time of the benchmark and of every process it starts, the sandboxed ones too.
// getrusage() misses those: the init of the sandbox's pid namespace does not pass its
// children's times on. A cpuacct group of the benchmark's own counts every process in it;
// it needs root and the cgroup v1 cpuacct hierarchy, and is removed at the end.
#include <QString>

class CpuMeter {
  public:
    CpuMeter();
    ~CpuMeter();
    CpuMeter(const CpuMeter&) = delete;
    CpuMeter& operator=(const CpuMeter&) = delete;

    // Whether the sandboxed processes are counted.
    bool countsEverything() const { return !m_group.isEmpty(); }
    // CPU seconds so far of this process and of what it started.
    double seconds() const;
    // This process's own CPU seconds so far.
    static double ownSeconds();
    // This process's peak resident memory so far, in MiB.
    static double ownPeakMiB();

  private:
    QString m_group;
};
