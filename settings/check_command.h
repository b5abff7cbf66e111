// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/command_line.h"

#include <QTextStream>

// `vesno-settings check`: the class's programs checked, the table on `out`, the reports
// written; a progress line on `err` when it is a terminal. Returns the exit code.
int runClassCheck(const SettingsCommand& command, QTextStream& out, QTextStream& err);
