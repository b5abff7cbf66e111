// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The check's results as the teacher reads them: a table for the terminal, a CSV file for
// a spreadsheet, and one HTML page for printing.
#include "check/class_check.h"

#include <QByteArray>
#include <QString>

namespace check {

// Student × task, each cell the task's score in per cent or a mark for what was not run,
// then every task that was not right, with its verdict.
QString summaryTable(const ClassResult& result);

// One row per student and task, separated by ";" as a Bulgarian spreadsheet expects, UTF-8
// with a byte order mark so that it reads the Cyrillic right.
QByteArray csvReport(const ClassResult& result);

// A page that needs nothing else: the table coloured by score and the details.
QByteArray htmlReport(const ClassResult& result);

// "1 мин 05 с"
QString durationText(double seconds);

// "Програми: 14 от 23, случаи: 168 от 261, остават около 2 с"
QString progressText(const Progress& now);

// Tasks (from 0) for which someone handed in anything: the others would be columns of dashes.
QList<int> answeredTasks(const ClassResult& result);

} // namespace check
