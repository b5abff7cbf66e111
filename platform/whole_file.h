#pragma once

#include <QByteArray>
#include <QString>

// Puts `bytes` at `path` in one step: afterwards either the whole new file is there, or
// whatever was there before, untouched. Returns the reason when it could not be done.
QString saveWholeFile(const QString& path, const QByteArray& bytes);
