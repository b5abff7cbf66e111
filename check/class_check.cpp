// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/class_check.h"

#include "check/judge.h"
#include "check/program_text.h"
#include "check/sandbox.h"

#include <QCryptographicHash>
#include <QDir>
#include <QHash>
#include <QTemporaryDir>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace check {

namespace {

// One compile, shared by every student's task that handed in the same text.
struct Compiled {
    // The first worker to reach any item that uses this compile runs it inside std::call_once; any
    // other worker on the same compile waits there, so build is read only after it is set.
    std::once_flag once;
    Build build;
    // Counts the items that still need this build. Each item lowers it once when it is done, and
    // whichever brings it to zero discards the build's folder.
    std::atomic<int> users{0};
};

// One program of one task; its cases run one after another on one worker.
struct Item {
    int task = 0; // from 1
    QByteArray program;
    std::shared_ptr<Compiled> compiled;
    // One run serves all of them: after the workers end, the item's result is copied to each
    // owner.
    QList<std::pair<int, int>> owners; // (student, task index) that handed this in
};

// After a program has gone over the time this many times, its remaining cases are marked as a time
// limit without being run.
constexpr int kTimeOutsBeforeGivingUp = 2;

} // namespace

CheckSetup builtInCheckSetup() {
    CheckSetup setup;
    setup.lesson = builtInCheckLesson();
    for (int t = 1; t <= setup.lesson.taskCount; ++t) {
        QString problem;
        // A task whose cases cannot be read still adds its list, so task t stays at t - 1. Only
        // the first such task is named: if tasks 2 and 5 fail, problem names task 2.
        setup.cases << task_cases::ofTask(t, &problem);
        if (!problem.isEmpty() && setup.problem.isEmpty())
            setup.problem = QStringLiteral("Тестовете на задача %1 не могат да се прочетат: %2")
                                .arg(t)
                                .arg(problem);
    }
    return setup;
}

ClassResult checkClass(const ClassFolders& folders, const QList<QList<task_cases::Case>>& cases,
                       const ClassCheckOptions& options,
                       const std::function<void(const Progress&)>& progress,
                       const std::atomic<bool>* cancel) {
    ClassResult result;
    const auto started = std::chrono::steady_clock::now();
    // The sandbox is asked before the folders' own problem is looked at. Either one ends the check
    // with ran false and no student listed.
    const sandbox::Availability sandbox = options.probe();
    if (!sandbox.usable) {
        result.problem = sandbox.problem;
        return result;
    }
    if (!folders.problem.isEmpty()) {
        result.problem = folders.problem;
        return result;
    }

    // What needs no run is settled at once; the rest becomes items.
    // Workers write to their own elements: standard containers, never shared copies.
    std::vector<Item> items;
    // Keyed by the program's hash plus the task number. One text handed in for tasks 1 and 3 makes
    // two items, since their cases differ, but compiles maps the bare hash to one Compiled, whose
    // users is then 2.
    QHash<QByteArray, int> itemOf;
    QHash<QByteArray, std::shared_ptr<Compiled>> compiles;
    for (int s = 0; s < folders.students.size(); ++s) {
        const StudentFolder& folder = folders.students[s];
        StudentResult student;
        student.name = folder.name;
        student.path = folder.path;
        student.handedIn = folder.tasks;
        student.notes = folder.notes;
        for (int t = 1; t <= folder.tasks.size(); ++t) {
            const HandedIn& handedIn = folder.tasks[t - 1];
            TaskResult task;
            // value() gives an empty list for a task beyond cases, so total is 0 there.
            task.total = static_cast<int>(cases.value(t - 1).size());
            if (handedIn.origin == HandedIn::Origin::None) {
                task.verdict = Verdict::NoAnswer;
                task.detail = handedIn.note;
            } else if (handedIn.authors) {
                task.verdict = Verdict::AuthorsSolution;
                task.detail = QStringLiteral("от %1").arg(handedIn.file);
            } else if (handedIn.tooLarge) {
                task.verdict = Verdict::CompileError;
                task.detail = handedIn.note;
            } else {
                // Counts every student's task with a program, duplicates included, so it can
                // exceed the number of items.
                ++result.programs;
                const QByteArray source =
                    QCryptographicHash::hash(handedIn.program, QCryptographicHash::Sha256);
                // A SHA-256 digest is always 32 bytes, so the task number appended after it cannot
                // run into the hash.
                const QByteArray key = source + QByteArray::number(t);
                if (!itemOf.contains(key)) {
                    Item item;
                    item.task = t;
                    item.program = handedIn.program;
                    // operator[] inserts an empty pointer for a hash seen for the first time; the
                    // check below fills it.
                    std::shared_ptr<Compiled>& compiled = compiles[source];
                    if (!compiled)
                        compiled = std::make_shared<Compiled>();
                    ++compiled->users;
                    item.compiled = compiled;
                    itemOf.insert(key, static_cast<int>(items.size()));
                    items.push_back(item);
                }
                items[itemOf.value(key)].owners << std::pair<int, int>(s, t - 1);
            }
            student.tasks << task;
        }
        result.students << student;
    }
    result.compiles = static_cast<int>(compiles.size());

    QTemporaryDir work(
        QDir(options.temporaryParent.isEmpty() ? QDir::tempPath() : options.temporaryParent)
            .filePath(QStringLiteral("vesno-check-XXXXXX")));
    if (!work.isValid()) {
        result.problem = QStringLiteral("Не може да се създаде временна папка за проверката: %1.")
                             .arg(work.errorString());
        return result;
    }
    const Judge judge(work.path(), options.limits);

    Progress shared;
    shared.programs = result.programs;
    // Progress counts cases per owner, not per run: an item of 10 cases shared by 3 students adds
    // 30, and each case run reports sharedBy.
    for (const Item& item : items)
        shared.cases += static_cast<int>(cases.value(item.task - 1).size() * item.owners.size());
    std::mutex lock;
    std::atomic<bool> stop{false};
    QString failure;
    double runCpu = 0;
    std::atomic<int> next{0};
    // One slot per item. Only the worker that took an index writes its slot, so the slots need no
    // lock.
    std::vector<TaskResult> itemResults(items.size());
    const int itemCount = static_cast<int>(items.size());

    // Adds to the totals and calls progress while holding the lock, so calls never overlap. With 4
    // s gone and 20 of 100 cases run, secondsLeft is 4 × 80 / 20 = 16.
    auto report = [&](int programsDone, int casesRun) {
        std::lock_guard guard(lock);
        shared.programsDone += programsDone;
        shared.casesRun += casesRun;
        shared.seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        if (shared.casesRun > 0)
            shared.secondsLeft =
                shared.seconds * (shared.cases - shared.casesRun) / shared.casesRun;
        if (progress)
            progress(shared);
    };
    auto stopped = [&] { return stop.load() || (cancel && cancel->load()); };

    auto worker = [&] {
        // next++ is atomic, so each index goes to one worker only. A worker leaves when the
        // indexes run out or the check stops.
        for (int index = next++; index < itemCount && !stopped(); index = next++) {
            Item& item = items[index];
            std::call_once(item.compiled->once,
                           [&] { item.compiled->build = judge.compile(item.program, cancel); });
            const Build& build = item.compiled->build;
            const int sharedBy = static_cast<int>(item.owners.size());
            TaskResult& task = itemResults[index];
            const QList<task_cases::Case> taskCases = cases.value(item.task - 1);
            // A sandbox that cannot start ends the whole check. The message is written under the
            // lock, since any worker may write it, and stop halts every worker.
            if (build.sandboxFailed) {
                std::lock_guard guard(lock);
                failure = build.compilerMessage;
                stop = true;
                break;
            }
            if (build.cancelled)
                break;
            // A failed compile accounts for every case of every owner at once, so the progress
            // totals still reach their end.
            if (!build.ok) {
                task.verdict = Verdict::CompileError;
                task.detail = build.compilerMessage;
                task.total = static_cast<int>(taskCases.size());
                report(sharedBy, static_cast<int>(taskCases.size()) * sharedBy);
                if (--item.compiled->users == 0)
                    judge.discard(build);
                continue;
            }
            QList<CaseResult> results;
            int timeOuts = 0;
            for (const task_cases::Case& testCase : taskCases) {
                if (stopped())
                    break;
                // Skipped cases still go into results and progress, so the item can end with a
                // full list and get a verdict.
                if (timeOuts >= kTimeOutsBeforeGivingUp) {
                    CaseResult skipped;
                    skipped.verdict = Verdict::TimeLimit;
                    skipped.detail = QStringLiteral("не е пускан: програмата превиши времето "
                                                    "два пъти");
                    results << skipped;
                    report(0, sharedBy);
                    continue;
                }
                const Run run =
                    judge.run(build, testCase.input, testCase.expected, kAnswerEncoding, cancel);
                {
                    // Cases run on several workers at once, so the CPU total is added under the
                    // lock.
                    std::lock_guard guard(lock);
                    runCpu += run.cpuSeconds;
                }
                if (run.sandboxFailed) {
                    std::lock_guard guard(lock);
                    failure = run.problem;
                    stop = true;
                    break;
                }
                if (run.cancelled)
                    break;
                if (run.result.verdict == Verdict::TimeLimit)
                    ++timeOuts;
                results << run.result;
                report(0, sharedBy);
            }
            // Only an item whose every case has a result gets a verdict; one stopped part-way
            // keeps its default slot. With no cases both sizes are 0, and taskFromCases gets an
            // empty list.
            if (results.size() == taskCases.size()) {
                task = taskFromCases(results);
                if (taskCases.isEmpty())
                    task.detail = QStringLiteral("задачата няма тестове: програмата е само "
                                                 "компилирана");
                report(sharedBy, 0);
            }
            if (--item.compiled->users == 0)
                judge.discard(build);
        }
    };
    // hardware_concurrency() may return 0, hence the floor of 1.
    const int jobs = std::max(
        1, options.jobs > 0 ? options.jobs : static_cast<int>(std::thread::hardware_concurrency()));
    std::vector<std::thread> workers;
    // No more workers than items, yet at least one. With no items, that worker finds index 0 out
    // of range and returns.
    for (int j = 0; j < std::min(jobs, std::max(1, itemCount)); ++j)
        workers.emplace_back(worker);
    for (std::thread& thread : workers)
        thread.join();
    sandbox::removeFolder(work.path());

    // Replaces the placeholder each owner got in the first loop. An item that never finished hands
    // every owner its default slot.
    for (int index = 0; index < itemCount; ++index)
        for (const auto& [s, t] : items[index].owners)
            result.students[s].tasks[t] = itemResults[index];
    // Includes skipped cases and those of failed compiles, each counted once per owner.
    result.casesRun = shared.casesRun;
    result.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    result.childCpuSeconds = runCpu + judge.compileCpuSeconds();
    // A sandbox failure wins over cancellation: ran and cancelled both stay false.
    if (!failure.isEmpty()) {
        result.problem = failure;
        return result;
    }
    result.cancelled = cancel && cancel->load();
    result.ran = !result.cancelled;
    return result;
}

} // namespace check
