#include "ui/list_box.h"

#include <QListWidget>
#include <QMouseEvent>

namespace {

// A list that does not pick a row by itself when it gets the focus, and remembers the
// current row from before a mouse press, so that a click on it can be told apart.
class LessonListWidget : public QListWidget {
  public:
    using QListWidget::QListWidget;
    int rowBeforePress = -1;

  protected:
    void focusInEvent(QFocusEvent* event) override {
        const int before = currentRow();
        const QSignalBlocker quiet(this);
        QListWidget::focusInEvent(event);
        if (before < 0 && currentRow() >= 0)
            setCurrentRow(-1);
    }
    void mousePressEvent(QMouseEvent* event) override {
        rowBeforePress = currentRow();
        QListWidget::mousePressEvent(event);
    }
};

} // namespace

ListBox::ListBox(QWidget* parent, Order order)
    : Control(new LessonListWidget(parent)), m_list(static_cast<QListWidget*>(widget())),
      m_order(order) {
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // One signal for every change of the current row, by mouse, keyboard or code.
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            runClick();
    });
    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (m_list->row(item) == static_cast<LessonListWidget*>(m_list)->rowBeforePress)
            runClick();
    });
}

void ListBox::runClick() {
    if (onClick)
        onClick();
}

int ListBox::listCount() const { return m_list->count(); }

QString ListBox::list(int i) const {
    const QListWidgetItem* item = (i >= 0 && i < m_list->count()) ? m_list->item(i) : nullptr;
    return item ? item->text() : QString();
}

void ListBox::setList(int i, const QString& text) {
    if (i >= 0 && i < m_list->count())
        m_list->item(i)->setText(text);
}

void ListBox::addItem(const QString& text) {
    const QSignalBlocker quiet(m_list);
    if (m_order == Order::AsAdded) {
        m_list->addItem(text);
        return;
    }
    // Plain text order, new rows after equal ones.
    int lo = 0, hi = m_list->count();
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (QString::compare(m_list->item(mid)->text(), text) <= 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    m_list->insertItem(lo, text);
}

void ListBox::removeItem(int i) {
    if (i < 0 || i >= m_list->count())
        return;
    // Removing the selected row leaves nothing selected, and runs no handler.
    const QSignalBlocker quiet(m_list);
    const bool wasCurrent = i == m_list->currentRow();
    delete m_list->takeItem(i);
    if (wasCurrent)
        m_list->setCurrentRow(-1);
}

void ListBox::clear() {
    const QSignalBlocker quiet(m_list);
    m_list->clear();
}

void ListBox::setItems(const QStringList& rows) {
    clear();
    for (const QString& row : rows)
        addItem(row);
}

QStringList ListBox::items() const {
    QStringList rows;
    rows.reserve(m_list->count());
    for (int i = 0; i < m_list->count(); ++i)
        rows.append(m_list->item(i)->text());
    return rows;
}

int ListBox::listIndex() const { return m_list->currentRow(); }

void ListBox::setListIndex(int i) {
    if (i < 0 || i >= m_list->count()) {
        const QSignalBlocker quiet(m_list);
        m_list->setCurrentRow(-1);
        m_list->clearSelection();
        return;
    }
    m_list->setCurrentRow(i);
}
