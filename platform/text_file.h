// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

namespace text_file {

// Encodes text in Windows-1251; a character that the code page lacks becomes '?'.
QByteArray toWindows1251(const QString& text);

// Decodes Windows-1251. Every byte has its own character, so encoding the result gives
// the same bytes back.
QString fromWindows1251(QByteArrayView bytes);

// The characters of `text` that Windows-1251 lacks, each once, in order of appearance.
QString charactersOutsideWindows1251(const QString& text);

// Replaces the file whole with the text, in Windows-1251, or leaves it as it was.
// Line breaks are written as the text holds them (the lesson's texts use CR LF).
// Returns false when the file could not be written.
bool write(const QString& path, const QString& text);

} // namespace text_file

namespace text_file {

// Collects a text file line by line, as the lesson writes its files, and writes it whole.
class Writer {
  public:
    explicit Writer(QString path, QString text = {})
        : m_path(std::move(path)), m_text(std::move(text)) {}
    void write(const QString& text) { m_text += text; }
    void writeLine(const QString& text) { m_text += text + QLatin1String("\r\n"); }
    // Writes the file whole; the reason, in Bulgarian, when it could not be written, and
    // then the old file, if any, is unchanged. Empty on success.
    QString save() const;
    // False when the file could not be written.
    bool commit() const { return save().isEmpty(); }
    const QString& path() const { return m_path; }
    const QString& text() const { return m_text; }

  private:
    QString m_path;
    QString m_text;
};

} // namespace text_file
