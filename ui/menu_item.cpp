#include "ui/menu_item.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>

MenuItem::MenuItem(QMenuBar* bar, const QString& caption) : m_owner(bar) {
    m_action = bar->addAction(caption);
    connect(m_action, &QAction::triggered, this, [this] {
        if (onClick)
            onClick();
    });
}

MenuItem::MenuItem(MenuItem& parent, const QString& caption) : m_owner(parent.submenu()) {
    m_action = static_cast<QMenu*>(m_owner)->addAction(caption);
    connect(m_action, &QAction::triggered, this, [this] {
        if (onClick)
            onClick();
    });
}

MenuItem::~MenuItem() = default;

QMenu* MenuItem::submenu() {
    if (!m_submenu) {
        // A bar item with a submenu opens it instead of acting itself.
        m_submenu = new QMenu(m_action->text(), m_owner);
        m_action->setMenu(m_submenu);
    }
    return m_submenu;
}

QString MenuItem::caption() const { return m_action->text(); }
void MenuItem::setCaption(const QString& caption) { m_action->setText(caption); }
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
