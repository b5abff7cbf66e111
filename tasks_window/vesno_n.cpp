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
    buildControls();
    wireViewerHandlers();
    mnu_ZapReshen.add(1, zap_resheshenie, QStringLiteral("Запис условие+решение"))
        .setVisible(false);
    mnu_ZapReshen.add(2, zap_resheshenie, QStringLiteral("Запис само решение"));
    mnu_ZapReshen.add(3, zap_resheshenie, QStringLiteral("Решение на автора")).setVisible(false);
    setInnerSize(11910, 8220);
}

void Vesno_n::buildControls() {
    PictureBox& picture = Picture_Vn.add(0, surface());
    picture.move(480, 50, 3300, 2580);
    picture.setToolTip(QStringLiteral("Илюстрация към съдържанието на термините, условието/"
                                      "решението на задача. Щракнете с левия клавиш на "
                                      "мишката за мащаб."));

    ListBox& terms = List_Vn.add(0, surface());
    terms.move(3820, 50, 7700, 915);
    terms.setToolTip(QStringLiteral(" Списък с използваната терминология "));
    ListBox& tasks = List_Vn.add(1, surface());
    tasks.move(480, 2650, 1125, 915);
    tasks.setToolTip(QStringLiteral(" Изберете от списъка желан номер въпрос/задача "));
    for (int i = 2; i <= 4; ++i)
        lesson_controls::addHiddenList(List_Vn, i, kWindow, "List_Vn");

    const struct {
        int index;
        double left, top, width, height;
        const char* toolTip;
    } boxes[] = {
        {1, 3820, 1000, 7700, 1605, " Определения, дефиниции за използваната терминология  "},
        {2, 1680, 2650, 9850, 1035, " Съдържание на въпроси/условия на задачи  "},
        {4, 1680, 3720, 9850, 450, " Указания за текущия въпрос/задача  "},
        {3, 480, 4245, 11055, 1890, " Решение на задача/обяснения на въпроса  "},
        {0, 480, 6150, 11050, 1500,
         " В това поле се въвежда от обучавания отговора на поставения въпрос/задача  "},
        {5, 0, 0, 1000, 900, " Указания за текущия въпрос/задача  "},
    };
    for (const auto& b : boxes) {
        TextBox& box = Text_Vn.add(b.index, surface());
        box.move(b.left, b.top, b.width, b.height);
        box.setToolTip(QString::fromUtf8(b.toolTip));
        box.setLocked(true);
        box.setBackColor(colors::rgb(0, 128, 0));
    }
    Text_Vn[5].setVisible(false);

    Label& countdown = Chasownik_Label.add(0, surface());
    countdown.move(480, 3750, 1095, 375);
    countdown.setToolTip(QStringLiteral(" Оставащо време "));
}

int Vesno_n::Fn_Switch(int k) const {
    return static_cast<int>(numbers::read(List_Vn[4].list(k).left(1)));
}

QString Vesno_n::Greska_Otgowor2(quint8 Ot_kyde) {
    return messages::ask(messages::Catalogue::TasksWindow, Ot_kyde);
}
