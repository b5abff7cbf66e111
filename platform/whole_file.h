// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Puts `bytes` at `path` in one step: afterwards either the whole new file is there, or
// whatever was there before, untouched. Returns the reason, in Bulgarian, when it could
// not be done (it names the folder where that helps, never the file itself); empty on
// success.
//
// It never writes through a symbolic link: a name that is a link, to anything or to
// nothing, is refused, and so is a device or a pipe. The new bytes go to a copy beside
// the file, renamed over it at the end; a copy that an earlier save of the same file
// left behind when it was cut off is removed first.
QString saveWholeFile(const QString& path, const QByteArray& bytes);

// The reason, in Bulgarian, why saveWholeFile refuses `path` whatever the disk: the
// name is a symbolic link, a device or a pipe. Empty when the name is none of these.
// For a caller that reads the old file before it saves.
QString refusedSaveTarget(const QString& path);

// saveWholeFile as it runs where the file system cannot hold a file without a name
// (FAT memory sticks): the copy has its name from the start. For tests.
QString saveWholeFileThroughNamedCopy(const QString& path, const QByteArray& bytes);
