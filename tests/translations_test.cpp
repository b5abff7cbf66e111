// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts in Bulgarian: the file dialog and the text boxes' context menus.
#include "ui/translations.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>
#include <QTranslator>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Qt's texts of the widgets that the two programs show, as a student or teacher meets them.
struct QtTextsSeen {
    QStringList fileDialogLabels;
    QStringList fileDialogButtons;
    QStringList lineMenu;
    QStringList boxMenu;
};

template <typename Widget> QStringList textsOf(const QObject& parent) {
    QStringList texts;
    for (const Widget* widget : parent.findChildren<Widget*>())
        texts << widget->text();
    return texts;
}

// The menu's action texts without their shortcut letter or key.
QStringList actionTexts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        if (!action->isSeparator())
            texts << action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
    }
    return texts;
}

QtTextsSeen qtTextsSeen() {
    QtTextsSeen seen;
    // The settings tool's "Отвори" dialog; Qt's own dialog, as on a desktop without a portal.
    QFileDialog dialog(nullptr, QStringLiteral("Отвори файл с настройки"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    seen.fileDialogLabels = textsOf<QLabel>(dialog);
    seen.fileDialogButtons = textsOf<QPushButton>(dialog);
    QLineEdit line(QStringLiteral("текст"));
    QTextEdit box(QStringLiteral("текст"));
    const std::unique_ptr<QMenu> lineMenu(line.createStandardContextMenu());
    const std::unique_ptr<QMenu> boxMenu(box.createStandardContextMenu());
    seen.lineMenu = actionTexts(*lineMenu);
    seen.boxMenu = actionTexts(*boxMenu);
    return seen;
}

TEST(QtTexts, TheFileDialogAndTheContextMenusAreInBulgarian) {
    const QtTextsSeen english = qtTextsSeen();
    EXPECT_TRUE(english.fileDialogLabels.contains(QStringLiteral("Look in:")))
        << english.fileDialogLabels.join(QLatin1Char('|')).toStdString();

    QTranslator* translator = translations::installQtBulgarian();
    ASSERT_NE(translator, nullptr) << "Qt's Bulgarian translations (qt6-translations-l10n)";
    const QtTextsSeen seen = qtTextsSeen();
    // Taken away again, so that no other test depends on the order in which they run.
    QCoreApplication::removeTranslator(translator);
    delete translator;

    for (const char* label : {"Преглед на:", "Име на &файла:", "Файлове от тип:"})
        EXPECT_TRUE(seen.fileDialogLabels.contains(QString::fromUtf8(label)))
            << label << " in " << seen.fileDialogLabels.join(QLatin1Char('|')).toStdString();
    for (const char* button : {"&Отваряне", "Отказ"})
        EXPECT_TRUE(seen.fileDialogButtons.contains(QString::fromUtf8(button)))
            << button << " in " << seen.fileDialogButtons.join(QLatin1Char('|')).toStdString();

    const QStringList menu = {"Отмяна",    "Повтаряне", "Изрязване",         "Копиране",
                              "Поставяне", "Изтриване", "Избиране на всичко"};
    EXPECT_EQ(seen.lineMenu, menu);
    EXPECT_EQ(seen.boxMenu, menu);
}

} // namespace
