// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace files {
bool exists(const QString& path);
// Length in bytes, or -1 when there is no such file.
qint64 length(const QString& path);
} // namespace files
