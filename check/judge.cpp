// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/judge.h"

#include "check/program_text.h"
#include "check/sandbox.h"
#include "content/task_cases.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <csignal>

namespace check {

namespace {

// Where the build folder appears inside the sandbox; both compiles and runs work from this path.
const QString kInside = QStringLiteral("/work");

// The signal's name and what it means for a school program.
QString signalDetail(int signal) {
    struct Known {
        int number;
        const char* name;
        const char* meaning;
    };
    static const Known known[] = {
        {SIGSEGV, "SIGSEGV", "достъп извън паметта на програмата"},
        {SIGFPE, "SIGFPE", "аритметична грешка, например деление на нула"},
        {SIGABRT, "SIGABRT", "програмата се прекрати сама (abort)"},
        {SIGBUS, "SIGBUS", "грешен достъп до паметта"},
        {SIGILL, "SIGILL", "непозволена инструкция"},
        {SIGXFSZ, "SIGXFSZ", "записан файл, по-голям от позволеното"},
        {SIGPIPE, "SIGPIPE", "писане в затворен изход"},
    };
    // Signals not in the table are reported by number alone.
    for (const Known& entry : known)
        if (entry.number == signal)
            return QStringLiteral("сигнал %1, %2: %3")
                .arg(signal)
                .arg(QLatin1String(entry.name), QString::fromUtf8(entry.meaning));
    return QStringLiteral("сигнал %1").arg(signal);
}

// Judged from the program's error output, since a failed allocation can end in an exception
// message rather than a signal.
bool ranOutOfMemory(const QByteArray& errors) {
    return errors.contains("std::bad_alloc") || errors.contains("Cannot allocate memory") ||
           errors.contains("memory exhausted");
}

} // namespace

// Trailing blank lines are dropped before counting, and a \r at a line's end is removed. With
// count 2, "a\r\nb\nc\n\n" gives "a\nb\n…".
QString firstLines(const QString& text, int count) {
    QStringList lines = text.split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    const bool more = lines.size() > count;
    lines = lines.mid(0, count);
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    return lines.join(QLatin1Char('\n')) + (more ? QStringLiteral("\n…") : QString());
}

// A fresh marker for each judge goes into the environment of every compile and run as
// VESNO_CHECK_RUN.
Judge::Judge(QString workFolder, CheckLimits limits)
    : m_work(std::move(workFolder)), m_limits(limits),
      m_marker(QUuid::createUuid().toByteArray(QUuid::WithoutBraces)) {
    sandbox::prepareParent(m_work);
}

// mkdir fails on a taken name, so the counter moves on to the next. After 1000 taken names, or
// when handOver fails, the empty string makes compile report a sandbox failure.
QString Judge::newFolder(const char* kind) const {
    // Judges may share a work folder: a name that is taken is passed over.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const QString path =
            QDir(m_work).filePath(QStringLiteral("%1-%2").arg(QLatin1String(kind)).arg(m_next++));
        if (QDir().mkdir(path))
            return sandbox::handOver(path) ? path : QString();
    }
    return {};
}

void Judge::discard(const Build& build) const {
    if (!build.folder.isEmpty())
        sandbox::removeFolder(build.folder);
}

Build Judge::compile(const QByteArray& source, const std::atomic<bool>* cancel) const {
    Build build;
    // An oversized source gets no folder and is neither ok nor a sandbox failure, so checkClass
    // judges it a compile error.
    if (source.size() > kMaxSourceBytes) {
        build.compilerMessage =
            QStringLiteral("Програмата е %1 КБ, повече от %2 КБ: не е компилирана.")
                .arg(source.size() / 1024)
                .arg(kMaxSourceBytes / 1024);
        return build;
    }
    const QString folder = newFolder("build");
    build.folder = folder;
    QFile file(QDir(folder).filePath(QStringLiteral("program.cpp")));
    if (folder.isEmpty() || !file.open(QIODevice::WriteOnly) ||
        file.write(source) != source.size()) {
        build.sandboxFailed = true;
        build.compilerMessage =
            QStringLiteral("Не може да се запише програмата във временната папка %1.").arg(m_work);
        return build;
    }
    file.close();
    sandbox::handOver(file.fileName()); // the compiler reads it as the sandbox's user
    sandbox::Request request;
    request.command = QStringList{QStringLiteral("/usr/bin/g++"), QStringLiteral("-std=c++17"),
                                  QStringLiteral("-O2"),          QStringLiteral("-o"),
                                  QStringLiteral("program"),      QStringLiteral("program.cpp")};
    // The build folder is /work inside the sandbox, so the compiler's output lands at
    // folder/program on the host, where the success check below looks for it.
    request.mounts = {{folder, kInside, true}};
    request.currentFolder = kInside;
    request.environment = {{QByteArrayLiteral("VESNO_CHECK_RUN"), m_marker}};
    request.limits = m_limits.compile;
    const sandbox::Outcome outcome = sandbox::run(request, cancel);
    // Several workers compile at once, so the total is kept in an atomic.
    m_compileCpu.fetch_add(outcome.cpuSeconds);
    using End = sandbox::Outcome::End;
    if (outcome.end == End::NotStarted) {
        build.sandboxFailed = true;
        build.compilerMessage = outcome.problem;
    } else if (outcome.end == End::Cancelled) {
        build.cancelled = true;
    } else if (outcome.end == End::WallTime ||
               (outcome.end == End::Signalled &&
                (outcome.signal == SIGXCPU || outcome.signal == SIGKILL)) ||
               outcome.errors.contains("CPU time limit exceeded signal terminated program")) {
        build.compilerMessage =
            QStringLiteral("Компилирането не завърши за %1 с и е прекъснато.")
                .arg(outcome.end == End::WallTime ? m_limits.compile.wallSeconds
                                                  : m_limits.compile.cpuSeconds);
    } else if (outcome.end == End::Exited && outcome.exitCode == 0 &&
               QFileInfo(QDir(folder).filePath(QStringLiteral("program"))).isFile()) {
        build.ok = true;
        build.binary = QDir(folder).filePath(QStringLiteral("program"));
    } else {
        // The diagnostics quote the source, so they are in its encoding.
        const QString said = decodeText(outcome.errors + outcome.output, kAnswerEncoding);
        build.compilerMessage = firstLines(said);
        // A compiler that printed nothing still gets a reason, from its signal or its exit code.
        if (build.compilerMessage.trimmed().isEmpty())
            build.compilerMessage =
                outcome.end == End::Signalled
                    ? QStringLiteral("Компилаторът спря на %1.").arg(signalDetail(outcome.signal))
                    : QStringLiteral("Компилаторът завърши с код %1.").arg(outcome.exitCode);
    }
    return build;
}

Run Judge::run(const Build& build, const QString& input, const QString& expected,
               const QByteArray& encoding, const std::atomic<bool>* cancel) const {
    Run run;
    // Each run writes into a folder of its own, in memory and of bounded size: whatever a
    // program writes is gone with it, and it cannot fill the disk.
    sandbox::Request request;
    request.command = QStringList{QStringLiteral("/program")};
    // Only the binary is mounted, at /program; the run works in its own scratch folder.
    request.mounts = {{build.binary, QStringLiteral("/program"), false}};
    request.currentFolder = kInside;
    request.scratchFolder = true;
    request.environment = {{QByteArrayLiteral("VESNO_CHECK_RUN"), m_marker}};
    // The input is sent in the given encoding, and the output is decoded with the same encoding
    // before it is compared.
    request.input = encodeText(input, encoding);
    request.limits = m_limits.run;
    const sandbox::Outcome outcome = sandbox::run(request, cancel);
    run.cpuSeconds = outcome.cpuSeconds;

    CaseResult& result = run.result;
    result.seconds = outcome.wallSeconds;
    result.got = decodeText(outcome.output, encoding);
    using End = sandbox::Outcome::End;
    switch (outcome.end) {
    case End::NotStarted:
        run.sandboxFailed = true;
        run.problem = outcome.problem;
        break;
    case End::Cancelled:
        run.cancelled = true;
        break;
    case End::WallTime:
        result.verdict = Verdict::TimeLimit;
        result.detail = QStringLiteral("над %1 с").arg(m_limits.run.wallSeconds);
        break;
    case End::Output:
        result.verdict = Verdict::OutputLimit;
        result.detail = QStringLiteral("над %1 КБ").arg(m_limits.run.outputBytes / 1024);
        break;
    case End::Signalled:
        // SIGKILL is taken as the CPU limit, the same as SIGXCPU.
        if (outcome.signal == SIGXCPU || outcome.signal == SIGKILL) {
            result.verdict = Verdict::TimeLimit;
            result.detail =
                QStringLiteral("над %1 с процесорно време").arg(m_limits.run.cpuSeconds);
        } else if (ranOutOfMemory(outcome.errors)) {
            result.verdict = Verdict::MemoryLimit;
            result.detail = QStringLiteral("над %1 MB").arg(m_limits.run.memoryBytes >> 20);
        } else {
            result.verdict = Verdict::RuntimeError;
            result.detail = signalDetail(outcome.signal);
        }
        break;
    case End::Exited:
        if (outcome.exitCode == 0) {
            // Only a clean exit is compared with the expected output.
            result.verdict = task_cases::sameOutput(result.got, expected) ? Verdict::Correct
                                                                          : Verdict::WrongAnswer;
        } else if (ranOutOfMemory(outcome.errors)) {
            result.verdict = Verdict::MemoryLimit;
            result.detail = QStringLiteral("над %1 MB").arg(m_limits.run.memoryBytes >> 20);
        } else {
            result.verdict = Verdict::RuntimeError;
            result.detail = QStringLiteral("код на изход %1").arg(outcome.exitCode);
        }
        break;
    }
    // The output of a correct case is not kept. Other output is cut to kShownOutputChars
    // characters plus an ellipsis.
    if (result.verdict == Verdict::Correct)
        result.got.clear();
    else if (result.got.size() > kShownOutputChars)
        result.got = result.got.left(kShownOutputChars) + QStringLiteral("…");
    return run;
}

} // namespace check
