// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Compiles a student's program and runs it on one case, each inside the sandbox, and says
// what came of it.
#include "check/limits.h"
#include "check/verdict.h"

#include <QByteArray>
#include <QString>
#include <atomic>

namespace check {

// Longer sources are not compiled: a school program is a few kilobytes.
constexpr qint64 kMaxSourceBytes = 1 << 20;

struct Build {
    bool ok = false;
    QString folder;             // where it was compiled, on this machine
    QString binary;             // the compiled program, in that folder
    QString compilerMessage;    // when it failed: the compiler's first lines, or why not compiled
    bool sandboxFailed = false; // the sandbox did not start: nothing can be judged
    bool cancelled = false;
};

struct Run {
    CaseResult result;
    bool sandboxFailed = false;
    bool cancelled = false;
    QString problem; // when the sandbox failed
    double cpuSeconds = 0;
};

class Judge {
  public:
    // `workFolder` is a new, empty folder of the check's own; builds and runs go beneath it.
    Judge(QString workFolder, CheckLimits limits);

    // Compiles with g++ -std=c++17 -O2. Safe to call from several threads for different
    // sources.
    Build compile(const QByteArray& source, const std::atomic<bool>* cancel = nullptr) const;

    // Runs a built program on a case: `input` and `expected` are text, given to and read
    // from the program in `encoding`, the encoding of its source.
    Run run(const Build& build, const QString& input, const QString& expected,
            const QByteArray& encoding, const std::atomic<bool>* cancel = nullptr) const;

    // Removes a build's folder once its cases have run.
    void discard(const Build& build) const;

    double compileCpuSeconds() const { return m_compileCpu.load(); }

    // Every sandbox of this judge carries this in its environment, as VESNO_CHECK_RUN=…, so
    // that a process of it can be told among the machine's.
    const QByteArray& marker() const { return m_marker; }

  private:
    QString newFolder(const char* kind) const;

    QString m_work;
    CheckLimits m_limits;
    QByteArray m_marker;
    mutable std::atomic<quint64> m_next{0};
    mutable std::atomic<double> m_compileCpu{0};
};

// The compiler's first lines, as the teacher is shown them.
QString firstLines(const QString& text, int count = 10);

} // namespace check
