#include "tasks_window/vesno_n.h"

#include "content/lesson_controls.h"
#include "content/messages.h"
#include "content/numbers.h"
#include "ui/colors.h"

namespace {
constexpr const char* kWindow = "Vesno_n";
}

Vesno_n::Vesno_n(Program& program)
    : Form(QStringLiteral("Весно - задачи + речник"), 11910, 8220, colors::rgb(128, 0, 0)),
      Timer_n(100, false), mnu_IzhodN(menus(), QStringLiteral("Връщане към урока")),
      mnu_Tip_Wid(menus(), QStringLiteral("Ниво/Вид на задачи")),
      mnu_Pylen_Ekran(menus(), QStringLiteral("Фокус")),
      mnu_All_zadachi(menus(), QStringLiteral("Допълнително")),
      zap_resheshenie(menus(), QStringLiteral("Запис")), m_program(program) {
    for (int i = 2; i <= 4; ++i) {
        ListBox& list = List_Vn.add(i, surface());
        list.setVisible(false);
        lesson_controls::loadRows(list, kWindow, "List_Vn", i);
    }
    mnu_ZapReshen.add(1, zap_resheshenie, QStringLiteral("Запис условие+решение")).setVisible(false);
    mnu_ZapReshen.add(2, zap_resheshenie, QStringLiteral("Запис само решение"));
    mnu_ZapReshen.add(3, zap_resheshenie, QStringLiteral("Решение на автора")).setVisible(false);
    setInnerSize(11910, 8220);
}

int Vesno_n::Fn_Switch(int k) const {
    return static_cast<int>(numbers::read(List_Vn[4].list(k).left(1)));
}

QString Vesno_n::Greska_Otgowor2(quint8 Ot_kyde) {
    return messages::ask(messages::Catalogue::TasksWindow, Ot_kyde);
}
