// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/control.h"

#include <QObject>
#include <QStringList>
#include <functional>

class QListWidget;

// A list whose selection behaves as the lesson relies on: setting the selected index
// from code to a different row runs the click handler before the setter returns, as a
// student's click does; a click on the row that is already selected runs it too.
// A hidden data list (HiddenData) has the same rows, selection and click rule, and no
// widget.
class ListBox : public QObject, public Control {
    Q_OBJECT
  public:
    enum class Order { AsAdded, Sorted };

    explicit ListBox(QWidget* parent, Order order = Order::AsAdded);
    explicit ListBox(HiddenData, Order order = Order::AsAdded);

    std::function<void()> onClick;

    int listCount() const { return static_cast<int>(m_rows.size()); }
    // Row i, or the empty text past either end.
    QString list(int i) const { return i >= 0 && i < m_rows.size() ? m_rows.at(i) : QString(); }
    void setList(int i, const QString& text);
    void addItem(const QString& text);
    void removeItem(int i);
    void clear();
    void setItems(const QStringList& rows);
    const QStringList& items() const { return m_rows; }

    int listIndex() const { return m_index; }
    // -1 selects nothing and runs no handler.
    void setListIndex(int i);

  protected:
    QPalette::ColorRole backgroundRole() const override { return QPalette::Base; }
    QPalette::ColorRole foregroundRole() const override { return QPalette::Text; }

  private:
    void runClick();
    // Makes the widget highlight the row held here, and only that one.
    void showHeldRow();

    // The rows and the selection live here; a widget, where there is one, shows them.
    QListWidget* m_list = nullptr;
    Order m_order;
    QStringList m_rows;
    int m_index = -1;
};
