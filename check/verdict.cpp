// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/verdict.h"

namespace check {

// Each enumerator has its own case returning its text, so the switch ends only for a value outside
// the enumeration.
QString verdictText(Verdict verdict) {
    switch (verdict) {
    case Verdict::Correct:
        return QStringLiteral("верен");
    case Verdict::WrongAnswer:
        return QStringLiteral("грешен отговор");
    case Verdict::CompileError:
        return QStringLiteral("грешка при компилиране");
    case Verdict::TimeLimit:
        return QStringLiteral("превишено време");
    case Verdict::MemoryLimit:
        return QStringLiteral("превишена памет");
    case Verdict::RuntimeError:
        return QStringLiteral("грешка при изпълнение");
    case Verdict::OutputLimit:
        return QStringLiteral("твърде дълъг изход");
    case Verdict::NoAnswer:
        return QStringLiteral("няма отговор");
    case Verdict::AuthorsSolution:
        return QStringLiteral("решението на автора");
    }
    // A value outside the enumeration, such as one cast from an integer, gets an empty text.
    return {};
}

// The verdict starts as Correct and only the first case that did not pass replaces it, with its
// detail and index. Later failures still count against passed but change nothing else. Example:
// Correct, WrongAnswer, TimeLimit gives passed 1, total 3, firstFailing 1, verdict WrongAnswer. An
// empty list gives Correct with total 0.
TaskResult taskFromCases(QList<CaseResult> cases) {
    TaskResult task;
    task.total = static_cast<int>(cases.size());
    task.verdict = Verdict::Correct;
    for (int i = 0; i < cases.size(); ++i) {
        if (cases[i].verdict == Verdict::Correct) {
            ++task.passed;
        } else if (task.firstFailing < 0) {
            task.firstFailing = i;
            task.verdict = cases[i].verdict;
            task.detail = cases[i].detail;
        }
    }
    // The list is moved in only after the loop, which still reads it by index.
    task.cases = std::move(cases);
    return task;
}

QString verdictLine(Verdict verdict, const QString& detail) {
    // An empty detail leaves out the parentheses as well.
    if (detail.isEmpty())
        return verdictText(verdict);
    return verdictText(verdict) + QStringLiteral(" (") + detail + QLatin1Char(')');
}

} // namespace check
