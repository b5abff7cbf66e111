// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files.h"

#include <QFileInfo>

namespace files {
// A folder counts as absent here, and length gives -1 for it, so only files pass.
bool exists(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

qint64 length(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() ? info.size() : -1;
}
} // namespace files
