// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form.h"

#include "ui/colors.h"
#include "ui/twips.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <algorithm>

// The surface is the central widget that holds the controls and carries the back colour.
// menuHeight() is still zero here, so the first size is the surface alone.
Form::Form(const QString& caption, double innerWidth, double innerHeight, quint32 backColor)
    : m_surface(new QWidget(this)), m_backColor(backColor) {
    setWindowTitle(caption);
    setCentralWidget(m_surface);
    setFont(QFont(QStringLiteral("Times New Roman"), 12));
    setBackColor(backColor);
    setInnerSize(innerWidth, innerHeight);
}

void Form::setBackColor(quint32 color) {
    m_backColor = color;
    QPalette p = m_surface->palette();
    p.setColor(QPalette::Window, colors::toQColor(color));
    m_surface->setPalette(p);
    // Without autofill, the surface would not paint its palette's Window colour.
    m_surface->setAutoFillBackground(true);
}

// From now on, inner sizes leave room for the bar. QMainWindow::menuBar() creates the bar on the
// first call.
QMenuBar* Form::menus() {
    m_hasMenus = true;
    return menuBar();
}

double Form::menuHeight() const { return m_hasMenus ? menuBar()->sizeHint().height() : 0; }

double Form::innerWidth() const { return twips::fromPixels(width()); }
// The menu bar is excluded: a 400-pixel-high window with a 20-pixel bar has 380 pixels of surface,
// converted to twips.
double Form::innerHeight() const {
    return twips::fromPixels(static_cast<int>(height() - menuHeight()));
}

void Form::setInnerSize(double width, double height) {
    resize(twips::toPixels(width), twips::toPixels(height) + static_cast<int>(menuHeight()));
}

double Form::outerWidth() const { return twips::fromPixels(frameGeometry().width()); }
double Form::outerHeight() const { return twips::fromPixels(frameGeometry().height()); }

void Form::setOuterSize(double width, double height) {
    // The frame is the title bar and borders; it is subtracted so that the whole window, frame
    // included, gets the asked size.
    const QSize frame = frameGeometry().size() - size();
    resize(twips::toPixels(width) - frame.width(), twips::toPixels(height) - frame.height());
}

void Form::showModeless() {
    show();
    raise();
    activateWindow();
}

void Form::showInPlaceOf(const QWidget& other) {
    // A maximised window's geometry is the screen's, so its normal geometry is taken instead. The
    // state is cleared first so that setGeometry applies to a normal window before this form is
    // maximised again.
    const bool maximised = other.isMaximized();
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
    setGeometry(maximised ? other.normalGeometry() : other.geometry());
    if (maximised)
        setWindowState(windowState() | Qt::WindowMaximized);
    showModeless();
}

void Form::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // Qt's handling runs first, so Form_Resize sees the new size.
    Form_Resize();
}

void Form::showEvent(QShowEvent* event) {
    orderTabsByReading();
    QMainWindow::showEvent(event);
}

void Form::orderTabsByReading() {
    QList<QWidget*> controls;
    for (QWidget* w : m_surface->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->focusPolicy() & Qt::TabFocus)
            controls.append(w);
    // Controls whose tops differ by a few pixels stand on one line.
    constexpr int kLine = 4;
    // Tops within kLine pixels count as one line, ordered by left: tops 100 and 103 compare by
    // left, while 100 and 110 compare by top. Stable sorting keeps child order for ties.
    std::stable_sort(controls.begin(), controls.end(), [](QWidget* a, QWidget* b) {
        const QRect ra = a->geometry(), rb = b->geometry();
        if (std::abs(ra.top() - rb.top()) > kLine)
            return ra.top() < rb.top();
        return ra.left() < rb.left();
    });
    // Each control is chained to the next, which gives the reading order.
    for (qsizetype i = 0; i + 1 < controls.size(); ++i)
        QWidget::setTabOrder(controls[i], controls[i + 1]);
}

void Form::closeEvent(QCloseEvent* event) {
    // Form_QueryClose decides: when it returns false, the event is ignored and the window stays
    // open.
    if (Form_QueryClose())
        event->accept();
    else
        event->ignore();
}
