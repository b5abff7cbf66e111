// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/drive_type.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace drive_type {
namespace {

// One override for the whole process, empty until overrideForCurrentFolder sets it;
// ofCurrentFolder checks it first.
std::optional<DriveType>& overridden() {
    static std::optional<DriveType> type;
    return type;
}

// An exact, case-sensitive match; classify lower-cases the type first, so "NFS4" still matches
// "nfs4".
bool isOneOf(const QByteArray& type, std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (type == name)
            return true;
    return false;
}

// /sys/class/block/<device>/removable; a partition asks the disk it belongs to.
bool deviceIsRemovable(const QByteArray& device) {
    // Only device nodes are looked up; a tmpfs, whose device is just "tmpfs", is never removable.
    if (!device.startsWith("/dev/"))
        return false;
    // Resolving links turns a name such as /dev/disk/by-uuid/… into the real node, for example
    // "sdb1".
    const QString name =
        QFileInfo(QString::fromLocal8Bit(device)).canonicalFilePath().section('/', -1);
    if (name.isEmpty())
        return false;
    QString dir = QFileInfo(QStringLiteral("/sys/class/block/") + name).canonicalFilePath();
    if (dir.isEmpty())
        return false;
    // A partition's folder holds a "partition" file; its parent, for example …/sdb for …/sdb/sdb1,
    // is the disk whose flag is read.
    if (QFile::exists(dir + QStringLiteral("/partition")))
        dir = QFileInfo(dir).absolutePath();
    QFile flag(dir + QStringLiteral("/removable"));
    return flag.open(QIODevice::ReadOnly) && flag.readAll().trimmed() == "1";
}

} // namespace

DriveType classify(const QByteArray& fileSystemType, bool removableDevice) {
    const QByteArray type = fileSystemType.toLower();
    if (type.isEmpty())
        return DriveType::Unknown;
    // Network and optical types win over the removable flag, so a UDF disc in a removable drive is
    // CdRom; only unlisted types reach the flag.
    if (isOneOf(type, {"nfs", "nfs4", "cifs", "smb3", "smbfs", "ncpfs", "afs", "9p", "ceph",
                       "glusterfs", "fuse.sshfs", "fuse.rclone", "fuse.glusterfs", "fuse.s3fs",
                       "davfs", "fuse.davfs2", "fuse.smbnetfs"}))
        return DriveType::Network;
    if (isOneOf(type, {"iso9660", "udf"}))
        return DriveType::CdRom;
    if (isOneOf(type, {"tmpfs", "ramfs"}))
        return DriveType::RamDisk;
    if (removableDevice)
        return DriveType::Removable;
    return DriveType::Fixed;
}

// The override comes first; otherwise an invalid storage answer gives Unknown.
DriveType ofCurrentFolder() {
    if (overridden())
        return *overridden();
    const QStorageInfo storage(QDir::currentPath());
    if (!storage.isValid())
        return DriveType::Unknown;
    return classify(storage.fileSystemType(), deviceIsRemovable(storage.device()));
}

void overrideForCurrentFolder(std::optional<DriveType> type) { overridden() = type; }

} // namespace drive_type
