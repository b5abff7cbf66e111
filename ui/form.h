// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>

class QMenuBar;

// A top-level lesson window. Controls sit on its surface at twip positions; the inner
// size is the surface below the menu bar.
class Form : public QMainWindow {
    Q_OBJECT
  public:
    Form(const QString& caption, double innerWidth, double innerHeight, quint32 backColor);

    QString caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }

    quint32 backColor() const { return m_backColor; }
    void setBackColor(quint32 color);

    double innerWidth() const;
    double innerHeight() const;
    void setInnerSize(double width, double height);
    double outerWidth() const;
    double outerHeight() const;
    void setOuterSize(double width, double height);

    void showModeless();
    // Shows this window where another one stands, taking its frame: position, size and
    // whether it is maximised.
    void showInPlaceOf(const QWidget& other);

    QWidget* surface() const { return m_surface; }
    QMenuBar* menus();

  protected:
    // The window's resize step; runs on every change of size.
    virtual void Form_Resize() {}
    // Decides what the close box does; false keeps the window open.
    virtual bool Form_QueryClose() { return true; }

    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    double menuHeight() const;
    // The Tab key goes through the controls as they are read: top to bottom, and left to
    // right along a line.
    void orderTabsByReading();

    QWidget* m_surface;
    quint32 m_backColor;
    bool m_hasMenus = false;
};
