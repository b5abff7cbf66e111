// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tests that need an ordinary user (permissions bind, links cannot be bypassed) run again
// in their own binary as the user nobody when the suite runs as root, as it does in CI.
#include <QString>
#include <QStringList>

// Runs the tests that `filter` names, in this test binary, as the user nobody, and checks
// that each of `mustPass` ran and passed. Skips when this is no root or nobody is missing.
void runAgainAsAnOrdinaryUser(const QString& filter, const QStringList& mustPass);
