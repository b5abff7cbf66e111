// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/text_box.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// CR LF pairs go first, then lone CRs, so "a\r\nb" becomes "a\nb" and not "a\n\nb".
QString withLineFeeds(const QString& text) {
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return plain;
}

// Every LF gains a CR, so "a\nb" reads back as "a\r\nb", four characters.
QString withCrLf(QString plain) {
    plain.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return plain;
}

} // namespace

TextBox::TextBox(QWidget* parent)
    : Control(new QPlainTextEdit(parent)), m_edit(static_cast<QPlainTextEdit*>(widget())) {
    m_edit->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_edit->installEventFilter(this);
}

TextBox::TextBox(HiddenData) : Control(nullptr) {}

bool TextBox::eventFilter(QObject* watched, QEvent* event) {
    // Runs onGotFocus each time the edit gains focus, before the widget handles it; the event
    // still passes on.
    if (watched == m_edit && event->type() == QEvent::FocusIn && onGotFocus)
        onGotFocus();
    return QObject::eventFilter(watched, event);
}

// The widget holds LF breaks; CR LF is put back on every read.
QString TextBox::text() const { return m_edit ? withCrLf(m_edit->toPlainText()) : m_text; }

void TextBox::setText(const QString& text) {
    // A hidden box normalises to CR LF too, so a lone CR or LF reads back the same as from a
    // widget.
    if (m_edit)
        m_edit->setPlainText(withLineFeeds(text));
    else
        m_text = withCrLf(withLineFeeds(text));
}

// Asks the document directly instead of building the converted text.
bool TextBox::isEmpty() const { return m_edit ? m_edit->document()->isEmpty() : m_text.isEmpty(); }

void TextBox::setLocked(bool locked) {
    // The flag is kept even without a widget, so locked() answers for a hidden box as well.
    m_locked = locked;
    if (m_edit)
        m_edit->setReadOnly(locked);
}

void TextBox::setCentered(bool centered) {
    if (!m_edit)
        return;
    QTextCursor cursor(m_edit->document());
    // Selecting the whole document aligns every paragraph; merging leaves their other block
    // formatting as it was.
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(centered ? Qt::AlignHCenter : Qt::AlignLeft);
    cursor.mergeBlockFormat(format);
}
