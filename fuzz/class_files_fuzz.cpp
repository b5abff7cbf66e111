// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes at all, read as a student's answer file and as an exit
// summary, the two kinds of file that the class check takes from the students' folders.

#include "check/answer_file.h"
#include "platform/text_file.h"

#include <cstddef>
#include <cstdint>

namespace {

// A broken promise of the reader is a finding, not a quiet wrong answer.
void require(bool promise) {
    if (!promise)
        __builtin_trap();
}

// Whether the bytes come back the same through the code page: byte 0x98 has no letter in
// it and comes back as "?", so an exact part of the file can be asked for only otherwise.
bool roundTrips(const QByteArray& bytes) {
    return text_file::toWindows1251(text_file::fromWindows1251(bytes)) == bytes;
}

void readAsAnswerFile(const QByteArray& bytes) {
    const check::AnswerText answer = check::readAnswerFile(bytes);
    if (!answer.withCondition) {
        // An answer alone is the whole file, byte for byte.
        require(answer.program == bytes);
        require(!answer.labelMissing && !answer.labelGlued);
        return;
    }
    if (answer.labelMissing) {
        require(answer.program.isEmpty() && !answer.labelGlued);
        return;
    }
    // The program is the end of the file, never more.
    require(answer.program.size() <= bytes.size());
    if (roundTrips(bytes))
        require(bytes.endsWith(answer.program));
    require(check::sameProgram(answer.program, answer.program));
}

void readAsExitSummary(const QByteArray& bytes, int taskCount) {
    const check::ExitSummary summary = check::readExitSummary(bytes, taskCount);
    if (!summary.recognised) {
        require(summary.entries.isEmpty() && !summary.notes.isEmpty());
        return;
    }
    // Tasks come once each, in rising order, within the lesson; no text is longer than the
    // file it came from, once its bare line breaks are made CR LF as the summary's own are.
    const qsizetype longest = bytes.size() + bytes.count('\n');
    int previous = 0;
    for (const check::SummaryEntry& entry : summary.entries) {
        require(entry.task > previous && entry.task <= taskCount);
        previous = entry.task;
        require(entry.program.size() <= longest);
        require(entry.note.isEmpty() || summary.notes.contains(entry.note));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    readAsAnswerFile(bytes);
    // The lesson's 22 tasks, and a lesson of three-digit numbers, whose "Задача  123"
    // can be read three ways.
    readAsExitSummary(bytes, 22);
    readAsExitSummary(bytes, 123);

    // Line breaks and blank lines at the end are not the program's.
    require(check::sameProgram(bytes, bytes + QByteArrayLiteral("  \r\n\r\n")));
    check::isBlank(bytes);
    return 0;
}
