// SPDX-License-Identifier: GPL-3.0-or-later
// Makes a synthetic class, checks it as `vesno-settings check` does, and does the same
// compiles and runs once more one by one without the sandbox, to show what the sandbox, the
// bookkeeping and the parallel workers cost and gain. bench/README.md says how to read it.
#include "bench/bare_check.h"
#include "bench/cpu_meter.h"
#include "bench/synthetic_class.h"
#include "check/check_lesson.h"
#include "check/class_check.h"
#include "check/class_reader.h"
#include "check/sandbox.h"
#include "content/task_cases.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <thread>

namespace {

// Returns the first three fields of /proc/loadavg, the 1, 5 and 15 minute averages, or "unknown"
// when the file cannot be read.
QString loadAverage() {
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("unknown");
    return QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2);
}

void say(const QString& line) { std::printf("%s\n", qPrintable(line)); }

// The programs the check runs, one per distinct text and task, with how many students'
// tasks share each: the same grouping as the check's, so that both do the same work.
QList<bare_check::Item> itemsOf(const check::ClassFolders& folders) {
    QList<bare_check::Item> items;
    QHash<QByteArray, int> index;
    for (const check::StudentFolder& student : folders.students)
        for (int t = 1; t <= student.tasks.size(); ++t) {
            const check::HandedIn& handedIn = student.tasks[t - 1];
            // Tasks with nothing handed in, with authors set or that are too large are not run, so
            // they make no item.
            if (handedIn.origin == check::HandedIn::Origin::None || handedIn.authors ||
                handedIn.tooLarge)
                continue;
            // The key joins the text's hash with the task number, so one text handed in for two
            // tasks makes two items, since each runs on its own task's cases.
            const QByteArray key =
                QCryptographicHash::hash(handedIn.program, QCryptographicHash::Sha256) +
                QByteArray::number(t);
            if (!index.contains(key)) {
                index.insert(key, static_cast<int>(items.size()));
                // owners starts at 0, and the increment below counts the first owner as well.
                items.append(bare_check::Item{t, handedIn.program, 0});
            }
            ++items[index.value(key)].owners;
        }
    return items;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Checks a synthetic class and compares with plain one-by-one runs."));
    parser.addHelpOption();
    const QCommandLineOption studentsOption(QStringLiteral("students"),
                                            QStringLiteral("Students (30)."), QStringLiteral("N"),
                                            QStringLiteral("30"));
    const QCommandLineOption tasksOption(QStringLiteral("tasks"),
                                         QStringLiteral("Tasks, the lesson's first N (22)."),
                                         QStringLiteral("N"), QStringLiteral("22"));
    const QCommandLineOption jobsOption(QStringLiteral("jobs"),
                                        QStringLiteral("Workers of the check (the cores)."),
                                        QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption seedOption(QStringLiteral("seed"),
                                        QStringLiteral("Seed of the planted faults (2026)."),
                                        QStringLiteral("N"), QStringLiteral("2026"));
    const QCommandLineOption makeOption(
        QStringLiteral("make-class"),
        QStringLiteral("Only write the class into DIR (new or empty) and stop."),
        QStringLiteral("DIR"));
    const QCommandLineOption noBareOption(QStringLiteral("no-bare"),
                                          QStringLiteral("Skip the one-by-one comparison."));
    parser.addOptions(
        {studentsOption, tasksOption, jobsOption, seedOption, makeOption, noBareOption});
    parser.process(app);
    // Values that are out of range or are not numbers are pulled in: a non-number reads as 0 and
    // becomes 1 student or task, and jobs below 0 become 0, which is reported later as one worker
    // per core.
    const int students = std::clamp(parser.value(studentsOption).toInt(), 1, check::kMaxStudents);
    const int tasks = std::clamp(parser.value(tasksOption).toInt(), 1, 22);
    const int jobs = std::max(0, parser.value(jobsOption).toInt());
    // A seed that is not a number reads as 0.
    const unsigned seed = parser.value(seedOption).toUInt();

    // The class goes where it is asked to, or to a folder of its own that is removed after.
    QTemporaryDir temporary;
    QString folder = temporary.path();
    if (parser.isSet(makeOption)) {
        folder = QDir(parser.value(makeOption)).absolutePath();
        // A folder that exists and holds anything is refused with status 2, the status used for
        // every problem in setting up the class.
        if (QDir(folder).exists() && !QDir(folder).isEmpty()) {
            say(QStringLiteral("%1 is not empty; give a new or empty folder.").arg(folder));
            return 2;
        }
        QDir().mkpath(folder);
    } else if (!temporary.isValid()) {
        say(QStringLiteral("cannot create a temporary folder"));
        return 2;
    }

    const synthetic_class::Made made = synthetic_class::make(folder, students, tasks, seed);
    if (!made.problem.isEmpty()) {
        say(QStringLiteral("the class could not be written: %1").arg(made.problem));
        return 2;
    }
    say(QStringLiteral("class: %1 students x %2 tasks, %3 answer files, %4 tasks only in the "
                       "exit summary")
            .arg(students)
            .arg(tasks)
            .arg(made.answerFiles)
            .arg(made.fromSummaryOnly));
    for (auto it = made.planted.cbegin(); it != made.planted.cend(); ++it)
        say(QStringLiteral("  planted %1: %2")
                .arg(synthetic_class::plantedName(it.key()))
                .arg(it.value()));
    // With make-class nothing is checked, and the class stays on disk for a later check by hand.
    if (parser.isSet(makeOption)) {
        say(QStringLiteral("written to %1; check it with: vesno-settings check \"%1\"")
                .arg(folder));
        return 0;
    }

    // Without a usable sandbox neither the plain runs nor the check is made; status 1 marks
    // failures of the sandbox or of the check.
    const check::sandbox::Availability available = check::sandbox::probe();
    if (!available.usable) {
        say(available.problem);
        return 1;
    }
    const check::CheckLesson lesson = check::builtInCheckLesson();
    QList<QList<task_cases::Case>> cases;
    int caseCount = 0;
    // Cases are loaded for every task of the lesson, so cases[t - 1] exists for any task a student
    // hands in, but only the first `tasks` of them are counted in caseCount.
    for (int t = 1; t <= lesson.taskCount; ++t) {
        cases << task_cases::ofTask(t);
        if (t <= tasks)
            caseCount += static_cast<int>(cases.last().size());
    }
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    say(QStringLiteral("cases: %1 over the %2 tasks; cores: %3; load average at the start: %4")
            .arg(caseCount)
            .arg(tasks)
            .arg(cores)
            .arg(loadAverage()));

    // The meter is made before any compile, so its group, when it gets one, holds every child
    // started after.
    const CpuMeter meter;
    if (!meter.countsEverything())
        say(QStringLiteral("warning: no cpuacct group of its own (it needs root): the "
                           "children's CPU is what getrusage says"));

    // The plain way first: it also brings the compiler and the headers into the page cache.
    bare_check::Figures bare;
    double bareChildren = 0;
    if (!parser.isSet(noBareOption)) {
        // meter.seconds() includes this process's own CPU, so subtracting ownSeconds leaves the
        // children's; the difference before and after isolates the plain phase's children.
        const double before = meter.seconds() - CpuMeter::ownSeconds();
        bare = bare_check::run(itemsOf(check::readClass({folder}, lesson)), cases,
                               check::defaultLimits());
        bareChildren = meter.seconds() - CpuMeter::ownSeconds() - before;
        if (!bare.problem.isEmpty()) {
            say(QStringLiteral("the plain runs failed: %1").arg(bare.problem));
            return 1;
        }
    }

    // The same bracketing for the check keeps the two apart: self is the check's own bookkeeping,
    // and children is the compiles, the runs and the sandbox processes.
    const double childrenBefore = meter.seconds() - CpuMeter::ownSeconds();
    const double selfBefore = CpuMeter::ownSeconds();
    const auto started = std::chrono::steady_clock::now();
    check::ClassCheckOptions options;
    options.jobs = jobs;
    // The class is read again here, so reading it counts in the check's time just as it did in the
    // plain phase's.
    const check::ClassResult result =
        check::checkClass(check::readClass({folder}, lesson), cases, options);
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const double self = CpuMeter::ownSeconds() - selfBefore;
    const double children = meter.seconds() - CpuMeter::ownSeconds() - childrenBefore;
    if (!result.ran) {
        say(QStringLiteral("the check did not run: %1").arg(result.problem));
        return 1;
    }

    QMap<QString, int> verdicts;
    int passed = 0;
    for (const check::StudentResult& student : result.students)
        for (int t = 0; t < tasks && t < student.tasks.size(); ++t) {
            ++verdicts[check::verdictText(student.tasks[t].verdict)];
            passed += student.tasks[t].passed;
        }
    say(QStringLiteral("check: %1 programs, %2 compiled (distinct), %3 cases judged, %4 cases "
                       "passed")
            .arg(result.programs)
            .arg(result.compiles)
            .arg(result.casesRun)
            .arg(passed));
    for (auto it = verdicts.cbegin(); it != verdicts.cend(); ++it)
        say(QStringLiteral("  verdict %1: %2").arg(it.key()).arg(it.value()));
    // A jobs value of 0 is reported as one worker per core.
    const int workers = jobs > 0 ? jobs : static_cast<int>(cores);
    say(QStringLiteral("check: wall %1 s with %2 workers; children's CPU %3 s (the check counts "
                       "%4 s); the check's own CPU %5 s")
            .arg(wall, 0, 'f', 2)
            .arg(workers)
            .arg(children, 0, 'f', 2)
            .arg(result.childCpuSeconds, 0, 'f', 2)
            .arg(self, 0, 'f', 2));
    // Every case's output is kept for the teacher to see: a class of endless printers shows
    // here.
    say(QStringLiteral("peak resident memory of the benchmark: %1 MiB")
            .arg(CpuMeter::ownPeakMiB(), 0, 'f', 0));
    // The share of all cores kept busy by children; for example, 300 s of children's CPU over a 50
    // s wall on 8 cores is 75%.
    say(QStringLiteral("cores used: %1% (children's CPU / (wall x %2 cores)); aim >= 85%")
            .arg(100 * children / (wall * cores), 0, 'f', 1)
            .arg(cores));
    if (!parser.isSet(noBareOption)) {
        say(QStringLiteral("plain, one by one: %1 compiles, %2 runs, wall %3 s, CPU %4 s, "
                           "%5 cases passed (compiles %6 s CPU, runs %7 s)")
                .arg(bare.compiles)
                .arg(bare.runs)
                .arg(bare.wallSeconds, 0, 'f', 2)
                .arg(bareChildren, 0, 'f', 2)
                .arg(bare.casesPassed)
                .arg(bare.compileCpuSeconds, 0, 'f', 2)
                .arg(bare.runCpuSeconds, 0, 'f', 2));
        // The check's extra CPU over the plain runs; for example, 110 s of children plus 5 s of
        // its own over 100 s plain is +15%, and the plain phase's time is the divisor.
        say(QStringLiteral("sandbox and bookkeeping: +%1% CPU ((children + own) / plain "
                           "children); aim <= 15%")
                .arg(100 * ((children + self) / bareChildren - 1), 0, 'f', 1));
        // Extra children's CPU per process started; for example, 12 s more over 400 compiles and
        // 200 runs is 20 ms, and max(1, ...) keeps an empty class from dividing by zero.
        say(QStringLiteral("sandbox per process started: %1 ms of CPU more than plain "
                           "((children - plain) / (compiles + runs))")
                .arg(1000 * (children - bareChildren) / std::max(1, bare.compiles + bare.runs), 0,
                     'f', 1));
        // Compares the check's wall time across all cores with the plain one-by-one time; for
        // example, 50 s x 8 cores / 380 s = 1.05.
        say(QStringLiteral("wall: check x %1 cores / plain one by one = %2 (1.00 would be every "
                           "core busy at no cost)")
                .arg(cores)
                .arg(wall * cores / bare.wallSeconds, 0, 'f', 2));
    }
    // Set beside the load average at the start, it shows whether other work shared the machine
    // while the figures were taken.
    say(QStringLiteral("load average at the end: %1").arg(loadAverage()));
    return 0;
}
