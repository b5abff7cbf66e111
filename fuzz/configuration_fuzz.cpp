// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes at all go through the check the player makes before it
// applies a configuration file, and a file that passes is decoded record by record.

#include "content/configuration_check.h"
#include "content/configuration_record.h"
#include "content/lesson_facts.h"

#include <cstddef>
#include <cstdint>
#include <limits>

namespace {

const LessonFacts& lesson() {
    static const LessonFacts facts = builtInLesson();
    return facts;
}

// Point texts far longer than the lesson's, so that the 32-bit product and the 16-bit
// countdown limits are reached whatever texts the lesson ships.
const QList<int> kLongPoints = {0, 1, 565, 65538, 100000, std::numeric_limits<int>::max()};

// A broken promise of the codec is a finding, not a quiet wrong answer.
void require(bool promise) {
    if (!promise)
        __builtin_trap();
}

void decodeWholeFile(const QByteArray& bytes) {
    for (int k = 1; k <= kRecordCount; ++k) {
        const std::optional<ConfigurationRecord> record = decodeRecordOfFile(bytes, k);
        require(record.has_value());
        require(encodeRecord(*record) == bytes.mid((k - 1) * kRecordSize, kRecordSize));
        require(decodeName(*record).size() <= kNameFieldSize);
    }
    require(decodeName(*decodeRecordOfFile(bytes, 4)) == lesson().code);
    require(decodeRecordOfFile(bytes, 1)->count >= 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const QList<int>& points : {lesson().pointTextLengths, kLongPoints}) {
        const ConfigurationVerdict verdict = checkConfiguration(bytes, lesson().code, points);
        require((verdict == ConfigurationVerdict::WrongSize) == (bytes.size() != kFileSize));
        if (verdict == ConfigurationVerdict::Valid)
            decodeWholeFile(bytes);
    }
    return 0;
}
