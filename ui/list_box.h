#pragma once

#include "ui/control.h"

#include <QObject>
#include <functional>

class QListWidget;

// A list whose selection behaves as the lesson relies on: setting the selected index
// from code to a different row runs the click handler before the setter returns, as a
// student's click does; a click on the row that is already selected runs it too.
class ListBox : public QObject, public Control {
    Q_OBJECT
  public:
    enum class Order { AsAdded, Sorted };

    explicit ListBox(QWidget* parent, Order order = Order::AsAdded);

    std::function<void()> onClick;

    int listCount() const;
    // Row i, or the empty text past either end.
    QString list(int i) const;
    void setList(int i, const QString& text);
    void addItem(const QString& text);
    void removeItem(int i);
    void clear();
    void setItems(const QStringList& rows);
    QStringList items() const;

    int listIndex() const;
    // -1 selects nothing and runs no handler.
    void setListIndex(int i);

  protected:
    QPalette::ColorRole backgroundRole() const override { return QPalette::Base; }
    QPalette::ColorRole foregroundRole() const override { return QPalette::Text; }

  private:
    void runClick();

    QListWidget* m_list;
    Order m_order;
};
