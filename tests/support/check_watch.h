// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the class check's tests watch: that the teacher's files are byte for byte as they
// were, and that no process of a sandbox is left behind.
#include "check/limits.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace check_watch {

// A digest of every file under `root` (names, kinds, contents; links are not followed).
QByteArray treeDigest(const QString& root);

// Processes that are still there from the check: descendants of this process, any process
// whose environment holds VESNO_CHECK_RUN=`marker`, and bwrap or its shell left to init
// (zombies too). Each as "pid name".
QStringList leftProcesses(const QByteArray& marker);

// A text as the lesson writes it: Windows-1251.
QByteArray cp1251(const QString& text);

// Writes a file of the fixture, with the folders it needs.
bool put(const QString& path, const QByteArray& bytes);

// Limits small enough that a table of hostile programs runs in seconds.
check::CheckLimits smallLimits();

} // namespace check_watch
