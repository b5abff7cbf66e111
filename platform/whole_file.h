#pragma once

#include <QByteArray>
#include <QString>

// Puts `bytes` at `path` in one step: afterwards either the whole new file is there, or
// whatever was there before, untouched. Returns the reason, in Bulgarian, when it could
// not be done (it names the folder where that helps, never the file itself); empty on
// success.
QString saveWholeFile(const QString& path, const QByteArray& bytes);
