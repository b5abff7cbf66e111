#include "content/lesson_data.h"

#include <QFile>

namespace lesson_data {
namespace {

QString resourcePath(const QString& window, const QString& control, int index, const char* kind) {
    QString name = control;
    if (index >= 0)
        name += QLatin1Char('.') + QString::number(index);
    return QStringLiteral(":/lesson/") + window + QLatin1Char('/') + name + QLatin1Char('.') +
           QLatin1String(kind);
}

QString readUtf8(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

QStringList rows(const QString& window, const QString& control, int index) {
    QString all = readUtf8(resourcePath(window, control, index, "rows"));
    if (all.isEmpty())
        return {};
    // The final line break ends the last row; it does not open another one.
    if (all.endsWith(QLatin1Char('\n')))
        all.chop(1);
    return all.split(QLatin1Char('\n'));
}

QString text(const QString& window, const QString& control, int index) {
    QString all = readUtf8(resourcePath(window, control, index, "txt"));
    all.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return all;
}

QByteArray picture(const QString& window, const QString& control, int index) {
    for (const char* kind : {"jpg", "gif"}) {
        QFile file(resourcePath(window, control, index, kind));
        if (file.open(QIODevice::ReadOnly))
            return file.readAll();
    }
    return {};
}

} // namespace lesson_data
