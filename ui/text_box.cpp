#include "ui/text_box.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

TextBox::TextBox(QWidget* parent)
    : Control(new QPlainTextEdit(parent)), m_edit(static_cast<QPlainTextEdit*>(widget())) {
    m_edit->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_edit->installEventFilter(this);
}

bool TextBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_edit && event->type() == QEvent::FocusIn && onGotFocus)
        onGotFocus();
    return QObject::eventFilter(watched, event);
}

QString TextBox::text() const {
    QString plain = m_edit->toPlainText();
    plain.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return plain;
}

void TextBox::setText(const QString& text) {
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    m_edit->setPlainText(plain);
}

bool TextBox::isEmpty() const { return m_edit->document()->isEmpty(); }

bool TextBox::locked() const { return m_edit->isReadOnly(); }
void TextBox::setLocked(bool locked) { m_edit->setReadOnly(locked); }

void TextBox::setCentered(bool centered) {
    QTextCursor cursor(m_edit->document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(centered ? Qt::AlignHCenter : Qt::AlignLeft);
    cursor.mergeBlockFormat(format);
}
