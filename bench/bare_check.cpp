// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/bare_check.h"

#include "check/program_text.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <sys/resource.h>

namespace bare_check {

namespace {

// Sums the user and system time, seconds plus microseconds, of children that have ended and been
// waited for; start takes the difference around one run, so only that run's time counts.
double childCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Soft and hard limits get the same value, so the started program cannot raise them again.
void setLimit(int resource, rlim_t value) {
    const rlimit limit{value, value};
    setrlimit(resource, &limit);
}

struct Ended {
    bool ok = false; // exited with status 0
    double cpuSeconds = 0;
    double wallSeconds = 0;
};

// Runs `command` in `folder` under `timeout`, with the limits set in the child just before
// it starts; standard input from `input` (or none), standard output to `output`.
Ended start(const QStringList& command, const QString& folder, const check::Limits& limits,
            const QString& input, const QString& output, qint64 outputBytes) {
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setStandardInputFile(input.isEmpty() ? QProcess::nullDevice() : input);
    process.setStandardOutputFile(output);
    process.setStandardErrorFile(QProcess::nullDevice());
    const rlim_t cpu = limits.cpuSeconds;
    const rlim_t memory = limits.memoryBytes;
    // The file-size limit is the smaller of the two caps, so the program's or the compiler's
    // output file stops growing at whichever is lower.
    const rlim_t file = std::min(limits.fileBytes, outputBytes);
    // The modifier runs in the child before exec, so the limits hold for timeout and are inherited
    // by the command it starts; a zero core limit keeps a crashing program from writing a core
    // file.
    process.setChildProcessModifier([=] {
        setLimit(RLIMIT_CPU, cpu);
        setLimit(RLIMIT_AS, memory);
        setLimit(RLIMIT_FSIZE, file);
        setLimit(RLIMIT_CORE, 0);
    });
    const double cpuBefore = childCpuSeconds();
    const auto started = std::chrono::steady_clock::now();
    process.start(QStringLiteral("/usr/bin/timeout"),
                  QStringList{QStringLiteral("-s"), QStringLiteral("KILL"),
                              QString::number(limits.wallSeconds)} +
                      command);
    // The wait leaves ten seconds beyond the wall limit, so timeout's own kill normally ends the
    // run first; a 2 s limit, for example, waits 12000 ms, and only if that also passes is the
    // process killed here.
    const int waitMs = static_cast<int>(limits.wallSeconds * 1000) + 10000;
    if (!process.waitForFinished(waitMs)) {
        process.kill();
        process.waitForFinished();
    }
    Ended ended;
    ended.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    ended.cpuSeconds = childCpuSeconds() - cpuBefore;
    // A run that timeout kills or that crashes gives a nonzero status or an abnormal exit, so ok
    // is false for it.
    ended.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return ended;
}

// A file that cannot be opened reads as empty, so a missing output simply fails the comparison.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only when the file opens and every byte is written.
bool writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

Figures run(const QList<Item>& items, const QList<QList<task_cases::Case>>& cases,
            const check::CheckLimits& limits) {
    Figures figures;
    QTemporaryDir work;
    if (!work.isValid()) {
        figures.problem = QStringLiteral("cannot create a temporary folder");
        return figures;
    }
    const auto started = std::chrono::steady_clock::now();
    QHash<QByteArray, QString> binaries; // by source; empty when it did not compile
    const QString input = work.filePath(QStringLiteral("input"));
    const QString output = work.filePath(QStringLiteral("output"));
    for (const Item& item : items) {
        // Programs are keyed by the SHA-256 of their text, so identical texts in several items
        // compile once; each new text gets the next numbered folder, 0, 1, 2 and so on.
        const QByteArray key = QCryptographicHash::hash(item.program, QCryptographicHash::Sha256);
        if (!binaries.contains(key)) {
            const QString folder = work.filePath(QString::number(binaries.size()));
            QDir().mkpath(folder);
            QString binary;
            if (writeAll(QDir(folder).filePath(QStringLiteral("program.cpp")), item.program)) {
                const Ended compiled =
                    start({QStringLiteral("/usr/bin/g++"), QStringLiteral("-std=c++17"),
                           QStringLiteral("-O2"), QStringLiteral("-o"), QStringLiteral("program"),
                           QStringLiteral("program.cpp")},
                          folder, limits.compile, QString(), QDir(folder).filePath("compiler"),
                          limits.compile.outputBytes);
                figures.compileCpuSeconds += compiled.cpuSeconds;
                if (compiled.ok)
                    binary = QDir(folder).filePath(QStringLiteral("program"));
            }
            // A failed compile is stored as an empty path and still counted, so the same text is
            // not compiled again and its items are skipped below.
            binaries.insert(key, binary);
            ++figures.compiles;
        }
        const QString binary = binaries.value(key);
        if (binary.isEmpty())
            continue;
        int timeOuts = 0;
        // cases.value gives an empty list for a task outside the list, so such an item runs
        // nothing; the input and output files are shared and rewritten for every run.
        for (const task_cases::Case& testCase : cases.value(item.task - 1)) {
            if (timeOuts >= 2)
                break;
            if (!writeAll(input, check::encodeText(testCase.input, check::kAnswerEncoding))) {
                figures.problem = QStringLiteral("cannot write %1").arg(input);
                return figures;
            }
            const Ended ran =
                start({binary}, work.path(), limits.run, input, output, limits.run.outputBytes);
            ++figures.runs;
            figures.runCpuSeconds += ran.cpuSeconds;
            // A run counts as a time-out when its CPU comes within 0.05 s of the CPU limit or its
            // wall time reaches the wall limit, e.g. 0.96 s against a 1 s limit; the second one
            // ends the item's remaining cases.
            if (ran.cpuSeconds >= limits.run.cpuSeconds - 0.05 ||
                ran.wallSeconds >= limits.run.wallSeconds)
                ++timeOuts;
            const QString got = check::decodeText(readAll(output), check::kAnswerEncoding);
            if (ran.ok && task_cases::sameOutput(got, testCase.expected))
                figures.casesPassed += item.owners;
        }
    }
    figures.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return figures;
}

} // namespace bare_check
