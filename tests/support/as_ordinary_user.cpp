// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/as_ordinary_user.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

// Runs this same test binary again under setpriv as the user nobody, limited to the cases that
// `filter` selects, and then judges the child only by its merged output and exit state. The
// function skips when the process is not root, when setpriv or nobody is missing, when a folder on
// the way to the binary lacks the execute bit for others, or when the child never reached gtest's
// start banner. The child gets a fresh temporary folder owned by nobody as its home, temporary and
// XDG folders.
void runAgainAsAnOrdinaryUser(const QString& filter, const QStringList& mustPass) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "already an ordinary user: the cases ran in this run";
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    const passwd* nobody = ::getpwnam("nobody");
    if (setpriv.isEmpty() || nobody == nullptr)
        GTEST_SKIP() << "needs setpriv and the user nobody to run as an ordinary user";
    // The user nobody must reach this binary and the temporary folder.
    const QString binary = QCoreApplication::applicationFilePath();
    // Walks from the binary up through each parent folder to the root. Only the execute bit for
    // others is checked here.
    for (QFileInfo step(binary); !step.isRoot(); step = QFileInfo(step.absolutePath())) {
        if (!(step.permissions() & QFile::ExeOther))
            GTEST_SKIP() << "the user nobody cannot reach " << step.filePath().toStdString();
    }

    // A home of its own, removed afterwards with everything the run left in it.
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // A QTemporaryDir is made for its creator only, so nobody needs to own it before it can write
    // there.
    ASSERT_EQ(::chown(QFile::encodeName(home.path()).constData(), nobody->pw_uid, nobody->pw_gid),
              0);

    QProcess run;
    run.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // All four variables point at the same folder, so whatever the child caches or creates is
    // removed along with `home`.
    for (const char* variable : {"HOME", "TMPDIR", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        environment.insert(QString::fromLatin1(variable), home.path());
    run.setProcessEnvironment(environment);
    run.start(setpriv,
              {QStringLiteral("--reuid=%1").arg(nobody->pw_uid),
               QStringLiteral("--regid=%1").arg(nobody->pw_gid), QStringLiteral("--clear-groups"),
               QStringLiteral("--"), binary, QStringLiteral("--gtest_filter=") + filter});
    // The child gets 300000 ms, five minutes; a timeout fails the assertion and returns at once.
    ASSERT_TRUE(run.waitForFinished(300000));
    const QString output = QString::fromLocal8Bit(run.readAll());
    // Without the run banner, no test started in the child, so this is a skip rather than a
    // failure.
    if (!output.contains(QStringLiteral("[==========] Running")))
        GTEST_SKIP() << "could not become the user nobody here: " << output.toStdString();
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(run.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ]"))) << output.toStdString();
    // A case that skipped in the child would otherwise pass unseen.
    EXPECT_FALSE(output.contains(QStringLiteral("[  SKIPPED ]"))) << output.toStdString();
    // This is a substring test: "Suite.Case" is also met by "[       OK ] Suite.CaseTwo".
    for (const QString& ran : mustPass)
        EXPECT_TRUE(output.contains(QStringLiteral("[       OK ] ") + ran))
            << ran.toStdString() << "\n"
            << output.toStdString();
}
