// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/menu_item.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>

namespace {

// The letter that Alt opens an item with: its "&x", if it has one.
QChar mnemonicOf(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            return text[i + 1].toLower();
        ++i;
    }
    return {};
}

// The caption as the menu shows it: a literal "&" doubled, and the first letter that no
// other item of the same menu uses marked for Alt, so every item can be reached from
// the keyboard.
QString withMnemonic(const QString& caption, const QAction* self, const QWidget* owner) {
    QList<QChar> taken;
    for (const QAction* other : owner->actions())
        if (other != self)
            taken.append(mnemonicOf(other->text()));
    QString text;
    bool marked = false;
    for (const QChar c : caption) {
        if (!marked && c.isLetterOrNumber() && !taken.contains(c.toLower())) {
            text += QLatin1Char('&');
            marked = true;
        }
        text += c;
        if (c == QLatin1Char('&'))
            text += QLatin1Char('&');
    }
    return text;
}

} // namespace

MenuItem::MenuItem(QMenuBar* bar, const QString& caption) : m_owner(bar) {
    m_action = bar->addAction(QString());
    setCaption(caption);
    connect(m_action, &QAction::triggered, this, [this] {
        if (onClick)
            onClick();
    });
}

MenuItem::MenuItem(MenuItem& parent, const QString& caption) : m_owner(parent.submenu()) {
    m_action = static_cast<QMenu*>(m_owner)->addAction(QString());
    setCaption(caption);
    connect(m_action, &QAction::triggered, this, [this] {
        if (onClick)
            onClick();
    });
}

MenuItem::~MenuItem() = default;

QMenu* MenuItem::submenu() {
    if (!m_submenu) {
        // A bar item with a submenu opens it instead of acting itself.
        m_submenu = new QMenu(m_caption, m_owner);
        m_action->setMenu(m_submenu);
    }
    return m_submenu;
}

QString MenuItem::caption() const { return m_caption; }

void MenuItem::setCaption(const QString& caption) {
    m_caption = caption;
    m_action->setText(withMnemonic(caption, m_action, m_owner));
}
bool MenuItem::enabled() const { return m_action->isEnabled(); }
void MenuItem::setEnabled(bool enabled) { m_action->setEnabled(enabled); }
bool MenuItem::visible() const { return m_action->isVisible(); }
void MenuItem::setVisible(bool visible) { m_action->setVisible(visible); }

void MenuItem::click() {
    if (m_action->isEnabled() && m_action->isVisible())
        m_action->trigger();
}

void MenuItem::popup() {
    if (m_submenu)
        m_submenu->exec(QCursor::pos());
}
