// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// A menu item of a window's menu bar or of a submenu. An item gets a submenu when the
// first item is added under it.
class MenuItem : public QObject {
    Q_OBJECT
  public:
    MenuItem(QMenuBar* bar, const QString& caption);
    MenuItem(MenuItem& parent, const QString& caption);
    ~MenuItem() override;

    std::function<void()> onClick;

    // The caption as the lesson gives it; the menu also marks a letter for Alt.
    QString caption() const;
    void setCaption(const QString& caption);
    bool enabled() const;
    void setEnabled(bool enabled);
    bool visible() const;
    void setVisible(bool visible);
    bool hasSubmenu() const { return m_submenu != nullptr; }

    // What a student's choice of the item does: nothing while it is disabled or hidden.
    void click();
    // Shows the item's submenu at the mouse and returns when it has closed.
    void popup();

    QAction* action() const { return m_action; }

  private:
    QMenu* submenu();

    QWidget* m_owner = nullptr;
    QAction* m_action = nullptr;
    QMenu* m_submenu = nullptr;
    QString m_caption;
};
