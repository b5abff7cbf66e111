// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs a command of the student's inside bubblewrap: no network, the system read-only, only
// the folders it is given, its own process and user namespaces, and the limits set just
// before the command starts. When the check runs as root, the sandbox runs as the
// unprivileged user "nobody", so that the process limit binds.
#include "check/limits.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>

namespace check::sandbox {

// Whether student programs can be run here. When not, `problem` tells the teacher in
// Bulgarian what is missing and how to install it; nothing may then be run.
struct Availability {
    bool usable = false;
    QString problem;
};
Availability probe();

struct Mount {
    QString host;   // a folder or file of this machine
    QString inside; // where the sandbox sees it
    bool writable = false;
};

struct Request {
    QStringList command;   // inside the sandbox: an absolute path, then its arguments
    QList<Mount> mounts;   // nothing else of this machine's folders is seen, but the system
    QString currentFolder; // inside the sandbox
    // The current folder is a new one in memory, of the scratch size, gone with the sandbox.
    bool scratchFolder = false;
    QByteArray input; // given on standard input, which is then closed
    Limits limits;
    qint64 errorBytes = 64 << 10; // standard error kept at most; the rest is read and dropped
    QList<QPair<QByteArray, QByteArray>> environment; // besides PATH, HOME, TMPDIR, LC_ALL=C
};

struct Outcome {
    enum class End {
        Exited,     // the command ended; exitCode holds its status
        Signalled,  // the command ended on `signal`
        WallTime,   // killed: the wall-clock time ran out
        Output,     // killed: it printed more than the limit
        Cancelled,  // killed: the teacher stopped the check
        NotStarted, // the sandbox could not be set up; `problem` says why
    };
    End end = End::NotStarted;
    int exitCode = 0;
    int signal = 0;
    QByteArray output; // standard output, at most the limit
    QByteArray errors; // standard error, at most Request::errorBytes
    double wallSeconds = 0;
    double cpuSeconds = 0; // of the sandbox and all it started
    QString problem;
};

// Runs the request and returns when nothing of it is left running.
Outcome run(const Request& request, const std::atomic<bool>* cancel = nullptr);

// Reaps every bwrap among this process's children that no run waits for: a sandbox's first
// process that came to it when its bwrap was killed before saying which it was. Other
// children are left alone. Each run calls it when it needs to.
void reapStrays();

// Gives a new folder or file of the check's to the sandboxed user, to read and write.
bool handOver(const QString& path);

// Makes a folder under which prepared folders can be bound (root: passable by "nobody").
bool prepareParent(const QString& path);

// Removes a folder the sandbox wrote into, whatever it left there; links are not followed.
void removeFolder(const QString& path);

} // namespace check::sandbox
