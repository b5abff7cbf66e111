// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/configuration_record.h"

#include <QByteArray>
#include <QString>
#include <array>

// A configuration file for the built-in lesson, as the settings tool writes it by
// default, whose records a test can then change field by field.
class ConfigurationBuilder {
  public:
    ConfigurationBuilder();

    ConfigurationRecord& record(int k) { return m_records.at(k - 1); }
    ConfigurationBuilder& setSwitch(int k, bool on);
    // Every switch on but 31 (the built-in texts are stored plain), or every switch off.
    ConfigurationBuilder& allSwitches(bool on);

    QByteArray bytes() const;
    // Writes <folder>/<lesson code>.VFG, or the given name.
    void writeTo(const QString& folder, const QString& name = {}) const;

  private:
    std::array<ConfigurationRecord, kRecordCount> m_records;
};
