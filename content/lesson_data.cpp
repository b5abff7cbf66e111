// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/lesson_data.h"

#include "platform/text_file.h"

#include <QDir>
#include <QFile>

namespace lesson_data {
namespace {

// Example: ("Vesno_Zad", "Uslowie_L", 0, "rows") gives ":/lesson/Vesno_Zad/Uslowie_L.0.rows". An
// index below 0 leaves out ".<index>".
QString resourcePath(const QString& window, const QString& control, int index, const char* kind) {
    QString name = control;
    if (index >= 0)
        name += QLatin1Char('.') + QString::number(index);
    return QStringLiteral(":/lesson/") + window + QLatin1Char('/') + name + QLatin1Char('.') +
           QLatin1String(kind);
}

// A file that cannot be opened reads as an empty text.
QString readUtf8(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

QStringList rows(const QString& window, const QString& control, int index) {
    // A hexadecimal file takes precedence over a plain one. With neither, the list starts empty.
    QFile hex(resourcePath(window, control, index, "hexrows"));
    if (hex.open(QIODevice::ReadOnly))
        return rowsOfHexFile(hex.readAll());
    QFile file(resourcePath(window, control, index, "rows"));
    return file.open(QIODevice::ReadOnly) ? rowsOfFile(file.readAll()) : QStringList();
}

QStringList rowsOfFile(const QByteArray& utf8) {
    QString all = QString::fromUtf8(utf8);
    // Splitting an empty text would give one empty row; an empty file gives none instead.
    if (all.isEmpty())
        return {};
    // The final line break ends the last row; it does not open another one.
    if (all.endsWith(QLatin1Char('\n')))
        all.chop(1);
    // "a\nb\n" gives ["a", "b"], while "a\n\n" keeps a final empty row: ["a", ""].
    return all.split(QLatin1Char('\n'));
}

QByteArray hexRowsFile(const QList<QByteArray>& rows) {
    QByteArray file;
    for (const QByteArray& row : rows)
        file += row.toHex() + '\n';
    return file;
}

QStringList rowsOfHexFile(const QByteArray& file) {
    QStringList rows;
    QList<QByteArray> lines = file.split('\n');
    // The final line break ends the last row.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (const QByteArray& line : lines)
        rows.append(text_file::fromWindows1251(QByteArray::fromHex(line.trimmed())));
    return rows;
}

// Judged only by whether any .hexrows file exists in the task window's folder.
bool taskTextsScrambled() {
    return !QDir(QStringLiteral(":/lesson/Vesno_Zad"))
                .entryList({QStringLiteral("*.hexrows")}, QDir::Files)
                .isEmpty();
}

QString text(const QString& window, const QString& control, int index) {
    QString all = readUtf8(resourcePath(window, control, index, "txt"));
    all.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return all;
}

// JPEG is tried before GIF; the first file that opens is returned.
QByteArray picture(const QString& window, const QString& control, int index) {
    for (const char* kind : {"jpg", "gif"}) {
        QFile file(resourcePath(window, control, index, kind));
        if (file.open(QIODevice::ReadOnly))
            return file.readAll();
    }
    return {};
}

} // namespace lesson_data
