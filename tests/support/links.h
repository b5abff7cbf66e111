// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

// Makes `link` a symbolic link to `target`, which need not exist.
bool makeLink(const QString& target, const QString& link);

// Whether `path` itself is a symbolic link.
bool isLink(const QString& path);

// Every entry of `folder` (not below it) as it is, links not followed, one line each,
// "name: what": a link by where it points, a folder as such, a file by its permissions,
// owner and bytes. Two snapshots are equal when nothing in the folder was created,
// removed, replaced or written.
QStringList entriesAsTheyAre(const QString& folder);

// The snapshot without the line of `name`.
QStringList withoutEntry(QStringList entries, const QString& name);

// The copy name the whole-file writer gives `name` while it saves, with `letters` for its
// six random letters.
QString copyNameOf(const QString& name, const QString& letters);

// The words a refused save names a link by.
inline const QString kLink = QStringLiteral("символна връзка");

// Writes `bytes` as the whole file at `path` and gives it `permissions`.
bool writeFile(const QString& path, const QByteArray& bytes,
               QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner);
