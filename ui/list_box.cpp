// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/list_box.h"

#include <QListWidget>
#include <QMouseEvent>
#include <algorithm>

namespace {

// A list that does not pick a row by itself when it gets the focus, and remembers the
// current row from before a mouse press, so that a click on it can be told apart.
// After every press, release or key the view has handled, it shows the row the list
// holds: a click handler may set the row back while the view is still in the middle of
// that click, and the view would otherwise go on to highlight the row it was given.
class LessonListWidget : public QListWidget {
  public:
    using QListWidget::QListWidget;
    int rowBeforePress = -1;
    std::function<void()> afterInput;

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
    bool viewportEvent(QEvent* event) override {
        const bool handled = QListWidget::viewportEvent(event);
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            afterInput();
            break;
        case QEvent::MouseMove:
            // Only a drag moves the highlight; a hover leaves it where it is.
            if (static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton)
                afterInput();
            break;
        default:
            break;
        }
        return handled;
    }
    void keyPressEvent(QKeyEvent* event) override {
        QListWidget::keyPressEvent(event);
        afterInput();
    }
};

} // namespace

ListBox::ListBox(QWidget* parent, Order order)
    : Control(new LessonListWidget(parent)), m_list(static_cast<QListWidget*>(widget())),
      m_order(order) {
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // One signal for every change of the current row, by mouse, keyboard or code.
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        m_index = row;
        if (row >= 0)
            runClick();
    });
    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (m_list->row(item) == static_cast<LessonListWidget*>(m_list)->rowBeforePress)
            runClick();
    });
    static_cast<LessonListWidget*>(m_list)->afterInput = [this] { showHeldRow(); };
}

ListBox::ListBox(HiddenData, Order order) : Control(nullptr), m_order(order) {}

void ListBox::showHeldRow() {
    const QList<QListWidgetItem*> highlighted = m_list->selectedItems();
    const bool rowShown = m_index < 0
                              ? m_list->currentRow() < 0 && highlighted.isEmpty()
                              : m_list->currentRow() == m_index && highlighted.size() == 1 &&
                                    highlighted.front() == m_list->item(m_index);
    if (rowShown)
        return;
    const QSignalBlocker quiet(m_list);
    if (m_index < 0) {
        m_list->setCurrentRow(-1);
        m_list->clearSelection();
        return;
    }
    m_list->setCurrentRow(m_index, QItemSelectionModel::ClearAndSelect);
}

void ListBox::runClick() {
    if (onClick)
        onClick();
}

void ListBox::setList(int i, const QString& text) {
    if (i < 0 || i >= m_rows.size())
        return;
    m_rows[i] = text;
    if (m_list)
        m_list->item(i)->setText(text);
}

void ListBox::addItem(const QString& text) {
    // Plain text order, new rows after equal ones.
    const auto at = m_order == Order::AsAdded
                        ? m_rows.end()
                        : std::upper_bound(m_rows.begin(), m_rows.end(), text,
                                           [](const QString& a, const QString& b) {
                                               return QString::compare(a, b) < 0;
                                           });
    const int row = static_cast<int>(at - m_rows.begin());
    m_rows.insert(row, text);
    // The selection stays on its row, which moves down when a row goes in above it.
    if (m_index >= row)
        ++m_index;
    if (m_list) {
        const QSignalBlocker quiet(m_list);
        m_list->insertItem(row, text);
    }
}

void ListBox::removeItem(int i) {
    if (i < 0 || i >= m_rows.size())
        return;
    m_rows.removeAt(i);
    // Removing the selected row leaves nothing selected, and runs no handler.
    if (i == m_index)
        m_index = -1;
    else if (i < m_index)
        --m_index;
    if (m_list) {
        const QSignalBlocker quiet(m_list);
        delete m_list->takeItem(i);
        if (m_index < 0)
            m_list->setCurrentRow(-1);
    }
}

void ListBox::clear() {
    m_rows.clear();
    m_index = -1;
    if (m_list) {
        const QSignalBlocker quiet(m_list);
        m_list->clear();
    }
}

void ListBox::setItems(const QStringList& rows) {
    clear();
    if (m_order == Order::Sorted) {
        for (const QString& row : rows)
            addItem(row);
        return;
    }
    m_rows = rows;
    if (m_list) {
        const QSignalBlocker quiet(m_list);
        m_list->addItems(rows);
    }
}

void ListBox::setListIndex(int i) {
    if (i < 0 || i >= m_rows.size()) {
        m_index = -1;
        if (m_list) {
            const QSignalBlocker quiet(m_list);
            m_list->setCurrentRow(-1);
            m_list->clearSelection();
        }
        return;
    }
    if (m_list) {
        // The widget's change signal records the row and runs the handler.
        m_list->setCurrentRow(i);
        return;
    }
    if (i == m_index)
        return;
    m_index = i;
    runClick();
}
