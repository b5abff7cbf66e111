// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <optional>

// Kinds of drive, numbered as the lesson's rules compare them.
enum class DriveType : int {
    Unknown = 0,
    Removable = 1,
    Fixed = 2,
    Network = 3,
    CdRom = 4,
    RamDisk = 5
};

namespace drive_type {

// Classifies a mounted file system by its type name (as the mount table gives it) and
// whether its block device is marked removable.
DriveType classify(const QByteArray& fileSystemType, bool removableDevice);

// The drive type of the current folder.
DriveType ofCurrentFolder();

// Lets tests decide the answer for the current folder; std::nullopt asks the system again.
void overrideForCurrentFolder(std::optional<DriveType> type);

} // namespace drive_type
