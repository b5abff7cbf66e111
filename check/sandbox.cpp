// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/sandbox.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <optional>
#include <poll.h>
#include <pwd.h>
#include <sched.h>
#include <set>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace check::sandbox {

namespace {

const QString kBwrap = QStringLiteral("/usr/bin/bwrap");
// Debian's shell: its `ulimit` sets every limit the sandbox needs, with no program of its own.
const QString kShell = QStringLiteral("/bin/dash");

bool runningAsRoot() { return geteuid() == 0; }

// waitid's kind of id for a pidfd (Linux 5.4), not named by older headers.
constexpr int kPidFd = 3;

// The sandboxes that their runs wait for, by the pid of their bwrap and, once it says which,
// of their first process. Any other bwrap among this process's children is a first process
// that came to it when its bwrap was killed before saying which it was: a stray.
struct Waited {
    std::mutex mutex;
    std::multiset<pid_t> pids; // a pid may be taken again while its old holder is listed
};
Waited& waited() {
    static Waited registry;
    return registry;
}

void forget(std::initializer_list<pid_t> pids) {
    const std::lock_guard<std::mutex> lock(waited().mutex);
    for (const pid_t pid : pids) {
        const auto entry = waited().pids.find(pid);
        if (entry != waited().pids.end())
            waited().pids.erase(entry);
    }
}

QByteArray procText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The unprivileged user that sandboxes run as when the check itself is root.
std::pair<uid_t, gid_t> nobody() {
    static const std::pair<uid_t, gid_t> ids = [] {
        const passwd* entry = getpwnam("nobody");
        return entry ? std::pair<uid_t, gid_t>(entry->pw_uid, entry->pw_gid)
                     : std::pair<uid_t, gid_t>(65534, 65534);
    }();
    return ids;
}

// The system's top folders as links into /usr (merged /usr) or as read-only folders.
QStringList systemFolders() {
    QStringList arguments{QStringLiteral("--ro-bind"), QStringLiteral("/usr"),
                          QStringLiteral("/usr")};
    for (const char* name : {"/bin", "/sbin", "/lib", "/lib32", "/lib64", "/libx32"}) {
        const QString path = QString::fromLatin1(name);
        char target[256];
        const ssize_t length = readlink(name, target, sizeof target - 1);
        if (length > 0)
            arguments << QStringLiteral("--symlink") << QString::fromLocal8Bit(target, length)
                      << path;
        else if (QFileInfo(path).isDir())
            arguments << QStringLiteral("--ro-bind") << path << path;
    }
    // The loader finds the libraries faster with its cache; nothing else of /etc is needed.
    arguments << QStringLiteral("--ro-bind-try") << QStringLiteral("/etc/ld.so.cache")
              << QStringLiteral("/etc/ld.so.cache");
    return arguments;
}

// The shell's words that set the limits and then say, on descriptor 4, that the command
// starts. dash counts the memory in KiB and file sizes in blocks of 512 bytes.
QString limitsScript(const Limits& limits) {
    return QStringLiteral("ulimit -c 0 && ulimit -v %1 && ulimit -f %2 && ulimit -p %3 && "
                          "ulimit -n %4 && ulimit -S -t %5 && ulimit -H -t %6 && printf x >&4 && "
                          "exec \"$@\" 4>&-")
        .arg(limits.memoryBytes / 1024)
        .arg(limits.fileBytes / 512)
        .arg(limits.processes)
        .arg(limits.openFiles)
        .arg(limits.cpuSeconds)
        .arg(limits.cpuSeconds + 1);
}

QStringList commandLine(const Request& request) {
    QStringList line{kBwrap,
                     QStringLiteral("--unshare-all"),
                     QStringLiteral("--unshare-user"),
                     QStringLiteral("--disable-userns"),
                     QStringLiteral("--die-with-parent"),
                     QStringLiteral("--new-session")};
    static const QStringList system = systemFolders();
    line << system << QStringLiteral("--proc") << QStringLiteral("/proc") << QStringLiteral("--dev")
         << QStringLiteral("/dev") << QStringLiteral("--size")
         << QString::number(request.limits.scratchBytes) << QStringLiteral("--tmpfs")
         << QStringLiteral("/tmp");
    if (request.scratchFolder)
        line << QStringLiteral("--size") << QString::number(request.limits.scratchBytes)
             << QStringLiteral("--tmpfs") << request.currentFolder;
    for (const Mount& mount : request.mounts)
        line << (mount.writable ? QStringLiteral("--bind") : QStringLiteral("--ro-bind"))
             << mount.host << mount.inside;
    line << QStringLiteral("--chdir") << request.currentFolder << QStringLiteral("--clearenv")
         << QStringLiteral("--setenv") << QStringLiteral("PATH") << QStringLiteral("/usr/bin:/bin")
         << QStringLiteral("--setenv") << QStringLiteral("HOME") << request.currentFolder
         << QStringLiteral("--setenv") << QStringLiteral("TMPDIR") << QStringLiteral("/tmp")
         << QStringLiteral("--setenv") << QStringLiteral("LC_ALL") << QStringLiteral("C");
    for (const auto& [name, value] : request.environment)
        line << QStringLiteral("--setenv") << QString::fromUtf8(name) << QString::fromUtf8(value);
    // Status on descriptor 3: it tells a sandbox that did not start from a command that failed.
    line << QStringLiteral("--json-status-fd") << QStringLiteral("3") << QStringLiteral("--");
    // A byte on descriptor 4 says the sandbox is set up and limited; the command never sees
    // descriptor 4, so a program cannot pass itself off as a sandbox that failed.
    line << kShell << QStringLiteral("-c") << limitsScript(request.limits) << QStringLiteral("sh")
         << request.command;
    return line;
}

// What the new process needs, all made before it starts: it may only make system calls.
struct StartPlan {
    char* const* argv;
    char* const* envp;
    int ends[5]; // become its descriptors 0..4
    bool asNobody;
    uid_t uid;
    gid_t gid;
};

// The new process until it becomes bwrap. It shares the check's memory (see startSandbox),
// so it makes only system calls, touches nothing of the check's and leaves by exec or _exit.
int becomeSandbox(void* argument) {
    const StartPlan& plan = *static_cast<const StartPlan*>(argument);
    // No handler of the check's may run here; an ignored SIGPIPE would outlive exec.
    for (int sig = 1; sig < NSIG; ++sig) {
        struct sigaction action {};
        if (sigaction(sig, nullptr, &action) == 0 && action.sa_handler != SIG_DFL) {
            action.sa_handler = SIG_DFL;
            action.sa_flags = 0;
            sigaction(sig, &action, nullptr);
        }
    }
    setpgid(0, 0);
    for (int target = 0; target < 5; ++target)
        if (dup2(plan.ends[target], target) != target)
            _exit(127);
    if (syscall(SYS_close_range, 5U, ~0U, 0U) != 0)
        for (int fd = 5; fd < 1024; ++fd)
            close(fd);
    // Raw calls: the library's own would wait for the check's other threads.
    if (plan.asNobody && (syscall(SYS_setgroups, 0, nullptr) != 0 ||
                          syscall(SYS_setresgid, plan.gid, plan.gid, plan.gid) != 0 ||
                          syscall(SYS_setresuid, plan.uid, plan.uid, plan.uid) != 0))
        _exit(127);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    execve(plan.argv[0], plan.argv, plan.envp);
    _exit(127);
}

// Starts bwrap in a process group of its own, with `ends` as its descriptors 0..4; as nobody
// when the check is root (root is not held by the process limit, and root inside a user
// namespace is root outside). The new process shares the check's memory until exec, as
// posix_spawn's does: a fork would copy the page tables of a check holding a whole class,
// for every case.
pid_t startSandbox(char* const* argv, char* const* envp, const int (&ends)[5]) {
    StartPlan plan{argv,
                   envp,
                   {ends[0], ends[1], ends[2], ends[3], ends[4]},
                   runningAsRoot(),
                   nobody().first,
                   nobody().second};
    constexpr std::size_t kStackBytes = 64 << 10;
    const std::unique_ptr<char[]> stack(new char[kStackBytes]);
    sigset_t all, before;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &before);
    const std::lock_guard<std::mutex> lock(waited().mutex);
    const pid_t pid =
        clone(becomeSandbox, stack.get() + kStackBytes, CLONE_VM | CLONE_VFORK | SIGCHLD, &plan);
    if (pid > 0)
        waited().pids.insert(pid);
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return pid;
}

// A descriptor of the parent, moved out of the way of 0..3 in the child.
int highCopy(int fd) { return fcntl(fd, F_DUPFD_CLOEXEC, 10); }

void setNonBlocking(int fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK); }

void closeIfOpen(int& fd) {
    if (fd >= 0)
        close(fd);
    fd = -1;
}

// Reads what is there; false at the end of the stream or on an error.
bool readSome(int fd, QByteArray& into, qint64 keep, bool& over) {
    char buffer[65536];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got > 0) {
            const qint64 room = keep - into.size();
            if (room > 0)
                into.append(buffer, std::min<qint64>(room, got));
            if (got > room)
                over = true;
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        return got < 0 && errno == EAGAIN;
    }
}

double cpuSecondsOf(const rusage& usage) {
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// A number that bwrap's status gives under `key`, or -1.
int statusNumber(const QByteArray& status, const char* key) {
    static const QRegularExpression pair(QStringLiteral("\"([a-z-]+)\"\\s*:\\s*(-?[0-9]+)"));
    for (const QRegularExpressionMatch& match : pair.globalMatch(QString::fromLatin1(status)))
        if (match.capturedView(1) == QLatin1String(key))
            return match.captured(2).toInt();
    return -1;
}

} // namespace

Outcome run(const Request& request, const std::atomic<bool>* cancel) {
    // A program that stops reading its input must not end the check with SIGPIPE. bwrap may
    // end before the sandbox's first process; that one then comes to this process, which
    // reaps it, rather than to init, where it would linger as a zombie.
    static std::once_flag once;
    std::call_once(once, [] {
        signal(SIGPIPE, SIG_IGN);
        prctl(PR_SET_CHILD_SUBREAPER, 1);
    });

    Outcome outcome;
    const QStringList line = commandLine(request);
    std::vector<QByteArray> storage;
    for (const QString& argument : line)
        storage.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& argument : storage)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    char path[] = "PATH=/usr/bin:/bin";
    char* envp[] = {path, nullptr};

    int in[2], out[2], err[2], status[2], ready[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0 ||
        pipe2(status, O_CLOEXEC) != 0 || pipe2(ready, O_CLOEXEC) != 0) {
        outcome.problem = QStringLiteral("Не може да се отвори канал към програмата.");
        return outcome;
    }
    const int childEnds[5] = {highCopy(in[0]), highCopy(out[1]), highCopy(err[1]),
                              highCopy(status[1]), highCopy(ready[1])};
    const auto started = std::chrono::steady_clock::now();
    const pid_t pid = startSandbox(argv.data(), envp, childEnds);
    for (int fd : childEnds)
        close(fd);
    close(in[0]);
    close(out[1]);
    close(err[1]);
    close(status[1]);
    close(ready[1]);
    if (pid < 0) {
        for (int fd : {in[1], out[0], err[0], status[0], ready[0]})
            close(fd);
        outcome.problem = QStringLiteral("Не може да се пусне нов процес.");
        return outcome;
    }
    int input = in[1], output = out[0], errors = err[0], statusFd = status[0], readyFd = ready[0];
    int pidFd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    for (int fd : {input, output, errors, statusFd, readyFd})
        setNonBlocking(fd);
    if (request.input.isEmpty())
        closeIfOpen(input);

    QByteArray statusText;
    QByteArray readyText;
    // The sandbox's first process: bwrap may end before it, and its end takes the rest along.
    int sandboxFd = -1;
    pid_t sandboxPid = 0;
    const auto learnSandbox = [&] {
        if (sandboxFd >= 0)
            return;
        const int child = statusNumber(statusText, "child-pid");
        if (child <= 0)
            return;
        const std::lock_guard<std::mutex> lock(waited().mutex);
        sandboxFd = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
        if (sandboxFd >= 0) {
            sandboxPid = child;
            waited().pids.insert(child);
        }
    };
    qint64 written = 0;
    bool exited = false;
    bool outputOver = false, errorsOver = false, statusOver = false;
    const auto deadline =
        started + std::chrono::milliseconds(static_cast<qint64>(request.limits.wallSeconds * 1000));
    std::optional<Outcome::End> killedFor;
    while (!killedFor && (!exited || output >= 0 || errors >= 0)) {
        std::vector<pollfd> fds;
        if (input >= 0)
            fds.push_back({input, POLLOUT, 0});
        for (int fd : {output, errors, statusFd, readyFd})
            if (fd >= 0)
                fds.push_back({fd, POLLIN, 0});
        if (pidFd >= 0 && !exited)
            fds.push_back({pidFd, POLLIN, 0});
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) {
            killedFor = Outcome::End::WallTime;
            break;
        }
        if (cancel && cancel->load()) {
            killedFor = Outcome::End::Cancelled;
            break;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count();
        // Without a pidfd the end is noticed by polling, as is a teacher's stop.
        const int wait = static_cast<int>(std::min<qint64>(left + 1, 50));
        if (poll(fds.data(), fds.size(), wait) < 0 && errno != EINTR)
            break;
        for (const pollfd& entry : fds) {
            if (entry.revents == 0)
                continue;
            if (entry.fd == input) {
                const ssize_t sent = write(input, request.input.constData() + written,
                                           request.input.size() - written);
                if (sent > 0)
                    written += sent;
                if ((sent < 0 && errno != EAGAIN && errno != EINTR) ||
                    written == request.input.size())
                    closeIfOpen(input);
            } else if (entry.fd == output) {
                if (!readSome(output, outcome.output, request.limits.outputBytes, outputOver))
                    closeIfOpen(output);
                if (outputOver)
                    killedFor = Outcome::End::Output;
            } else if (entry.fd == errors) {
                if (!readSome(errors, outcome.errors, request.errorBytes, errorsOver))
                    closeIfOpen(errors);
            } else if (entry.fd == statusFd) {
                if (!readSome(statusFd, statusText, 4096, statusOver))
                    closeIfOpen(statusFd);
                learnSandbox();
            } else if (entry.fd == readyFd) {
                bool over = false;
                if (!readSome(readyFd, readyText, 1, over) || !readyText.isEmpty())
                    closeIfOpen(readyFd);
            } else if (entry.fd == pidFd) {
                exited = true;
            }
        }
        if (pidFd < 0 && !exited) {
            siginfo_t info{};
            exited =
                waitid(P_PID, pid, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid;
        }
        // The sandbox's processes are gone with it; whatever still holds a pipe is not ours
        // to wait for.
        if (exited) {
            for (int* fd : {&output, &errors, &statusFd}) {
                if (*fd >= 0) {
                    bool over = false;
                    QByteArray& into = fd == &output   ? outcome.output
                                       : fd == &errors ? outcome.errors
                                                       : statusText;
                    const qint64 keep = fd == &output   ? request.limits.outputBytes
                                        : fd == &errors ? request.errorBytes
                                                        : 4096;
                    readSome(*fd, into, keep, over);
                    if (over && fd == &output)
                        killedFor = Outcome::End::Output;
                    closeIfOpen(*fd);
                }
            }
        }
    }
    // Killing the sandbox's first process ends its process namespace: the kernel kills every
    // process in it and only then lets the first one go. bwrap is this process's group.
    if (sandboxFd < 0 && statusFd >= 0) {
        bool over = false;
        readSome(statusFd, statusText, 4096, over);
        learnSandbox();
    }
    if (sandboxFd >= 0) {
        syscall(SYS_pidfd_send_signal, sandboxFd, SIGKILL, nullptr, 0);
        pollfd gone{sandboxFd, POLLIN, 0};
        while (poll(&gone, 1, 10000) < 0 && errno == EINTR) {
        }
    }
    kill(-pid, SIGKILL);
    int waitStatus = 0;
    rusage usage{};
    while (wait4(pid, &waitStatus, 0, &usage) < 0 && errno == EINTR) {
    }
    if (readyFd >= 0 && readyText.isEmpty()) {
        bool over = false;
        readSome(readyFd, readyText, 1, over);
    }
    // When bwrap ended first, its sandbox came to this process; the system call, unlike the
    // library's waitid, also gives what the sandbox used.
    rusage sandboxUsage{};
    if (sandboxFd >= 0) {
        siginfo_t info{};
        while (syscall(SYS_waitid, kPidFd, sandboxFd, &info, WEXITED, &sandboxUsage) < 0 &&
               errno == EINTR) {
        }
    }
    const bool sandboxUnknown = sandboxFd < 0;
    for (int* fd : {&input, &output, &errors, &statusFd, &pidFd, &sandboxFd, &readyFd})
        closeIfOpen(*fd);
    forget({pid, sandboxPid});
    if (sandboxUnknown)
        reapStrays();
    outcome.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    outcome.cpuSeconds = cpuSecondsOf(usage) + cpuSecondsOf(sandboxUsage);
    if (killedFor) {
        outcome.end = *killedFor;
        return outcome;
    }
    // bwrap reports the command's status; a command that ended on a signal shows as 128 + it.
    if (readyText != "x") {
        outcome.end = Outcome::End::NotStarted;
        const QString said = QString::fromLocal8Bit(outcome.errors).trimmed().section('\n', 0, 0);
        outcome.problem = QStringLiteral("Изолираната среда (bwrap) не се стартира: %1")
                              .arg(said.isEmpty() ? QStringLiteral("без обяснение") : said);
        return outcome;
    }
    const int code = statusNumber(statusText, "exit-code");
    if (code > 128 && code < 128 + 65) {
        outcome.end = Outcome::End::Signalled;
        outcome.signal = code - 128;
    } else {
        outcome.end = Outcome::End::Exited;
        outcome.exitCode = code;
    }
    return outcome;
}

Availability probe() {
    Availability availability;
    if (!QFileInfo(kBwrap).isExecutable()) {
        availability.problem =
            QStringLiteral("Липсва програмата bwrap (пакетът bubblewrap), без която програмите на "
                           "учениците не могат да се пуснат безопасно. Инсталирайте я с:\n"
                           "  sudo apt-get install bubblewrap");
        return availability;
    }
    if (!QFileInfo(kShell).isExecutable()) {
        availability.problem =
            QStringLiteral("Липсва обвивката %1 (пакетът dash), без която не могат да се наложат "
                           "ограниченията на програмите. Инсталирайте я с:\n"
                           "  sudo apt-get install dash")
                .arg(kShell);
        return availability;
    }
    if (!QFileInfo(QStringLiteral("/usr/bin/g++")).isExecutable()) {
        availability.problem =
            QStringLiteral("Липсва компилаторът g++, с който се компилират програмите на "
                           "учениците. Инсталирайте го с:\n  sudo apt-get install g++");
        return availability;
    }
    Request request;
    request.command = QStringList{QStringLiteral("/usr/bin/true")};
    request.currentFolder = QStringLiteral("/tmp");
    request.limits.wallSeconds = 20;
    const Outcome outcome = run(request);
    if (outcome.end == Outcome::End::Exited && outcome.exitCode == 0) {
        availability.usable = true;
        return availability;
    }
    const QString said = QString::fromLocal8Bit(outcome.errors).trimmed().section('\n', 0, 0);
    availability.problem =
        QStringLiteral(
            "Изолираната среда bwrap не може да се стартира%1, затова никоя програма "
            "не е пусната. Най-често ядрото не позволява потребителски пространства "
            "от имена (user namespaces): проверете, че „sysctl user.max_user_namespaces“ "
            "е по-голямо от 0 и че bubblewrap е инсталиран:\n"
            "  sudo apt-get install bubblewrap")
            .arg(said.isEmpty() ? QString() : QStringLiteral(" („%1“)").arg(said));
    return availability;
}

// A stray dies with its bwrap and must be reaped here, or it would stay a zombie, and go to
// init when the check ends.
void reapStrays() {
    std::vector<int> strays;
    {
        const std::lock_guard<std::mutex> lock(waited().mutex);
        const QStringList threads =
            QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString& thread : threads) {
            const QByteArray children =
                procText(QStringLiteral("/proc/self/task/%1/children").arg(thread));
            for (const QByteArray& word : children.split(' ')) {
                const pid_t child = static_cast<pid_t>(word.trimmed().toInt());
                if (child <= 0 || waited().pids.count(child) ||
                    procText(QStringLiteral("/proc/%1/comm").arg(child)).trimmed() != "bwrap")
                    continue;
                const int fd = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
                if (fd >= 0)
                    strays.push_back(fd);
            }
        }
    }
    for (const int fd : strays) {
        pollfd gone{fd, POLLIN, 0};
        while (poll(&gone, 1, 10000) < 0 && errno == EINTR) {
        }
        siginfo_t info{};
        syscall(SYS_waitid, kPidFd, fd, &info, WEXITED | WNOHANG, nullptr);
        close(fd);
    }
}

bool handOver(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    if (runningAsRoot()) {
        const auto [uid, gid] = nobody();
        if (chown(name.constData(), uid, gid) != 0)
            return false;
    }
    return chmod(name.constData(), 0700) == 0;
}

bool prepareParent(const QString& path) {
    // Root's folder: "nobody" may pass through it to the folders prepared for it, and no more.
    return chmod(QFile::encodeName(path).constData(), runningAsRoot() ? 0711 : 0700) == 0;
}

void removeFolder(const QString& path) {
    // A program may have taken the rights away from its own folders; the owner gives them back.
    if (!runningAsRoot()) {
        QStringList pending{path};
        while (!pending.isEmpty()) {
            const QByteArray name = QFile::encodeName(pending.takeLast());
            struct stat info {};
            if (lstat(name.constData(), &info) != 0 || !S_ISDIR(info.st_mode))
                continue;
            chmod(name.constData(), 0700);
            QDirIterator entries(QFile::decodeName(name),
                                 QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
            while (entries.hasNext()) {
                entries.next();
                if (!entries.fileInfo().isSymLink())
                    pending << entries.filePath();
            }
        }
    }
    QDir(path).removeRecursively();
}

} // namespace check::sandbox
