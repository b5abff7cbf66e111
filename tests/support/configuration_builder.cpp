// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/configuration_builder.h"

#include "content/lesson_facts.h"
#include "settings/configuration_encoding.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

// Encodes the built-in lesson's default configuration and decodes it back into records 1 to
// kRecordCount, so each test starts from what the settings tool writes. A test edits the records,
// and bytes() then re-encodes them in order. The constructor throws when the default cannot be
// encoded.
ConfigurationBuilder::ConfigurationBuilder() {
    const LessonFacts lesson = builtInLesson();
    const std::optional<QByteArray> file = encodeConfiguration(lesson, defaultRequest(lesson));
    if (!file)
        throw std::runtime_error("the built-in lesson cannot be configured");
    for (int k = 1; k <= kRecordCount; ++k)
        m_records.at(k - 1) = *decodeRecordOfFile(*file, k);
}

ConfigurationBuilder& ConfigurationBuilder::setSwitch(int k, bool on) {
    // Switches are the values of record 1, and switch k sits at index k - 1. at() throws on an
    // out-of-range k.
    record(1).values.at(k - 1) = on ? 1 : 0;
    return *this;
}

ConfigurationBuilder& ConfigurationBuilder::allSwitches(bool on) {
    for (int k = 1; k <= 40; ++k)
        setSwitch(k, on && k != 31);
    return *this;
}

QByteArray ConfigurationBuilder::bytes() const {
    QByteArray all;
    for (const ConfigurationRecord& r : m_records)
        all += encodeRecord(r);
    return all;
}

void ConfigurationBuilder::writeTo(const QString& folder, const QString& name) const {
    const QString fileName = name.isEmpty() ? builtInLesson().code + QStringLiteral(".VFG") : name;
    QFile file(QDir(folder).filePath(fileName));
    // Anything other than exactly kFileSize bytes throws, including records whose encoding changed
    // the total size.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes()) != kFileSize)
        throw std::runtime_error("cannot write the test configuration");
}
