// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTemporaryDir>

// A real file system of a few kilobytes (tmpfs) mounted on a fresh temporary folder, for
// tests of what the program does when the disk is full or read-only. Mounting needs
// root; where it cannot be done, `problem()` says why and the test skips.
class SmallFileSystem {
  public:
    explicit SmallFileSystem(int kilobytes = 64);
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool mounted() const { return m_mounted; }
    QString problem() const { return m_problem; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

    // Takes every free block with a filler file; false when the disk did not fill.
    bool fill();
    // Makes the whole file system read-only, as a write-protected medium is.
    bool makeReadOnly();

  private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_problem;
};
