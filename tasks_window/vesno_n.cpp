// SPDX-License-Identifier: GPL-3.0-or-later
#include "tasks_window/vesno_n.h"

#include "app/program.h"
#include "appearance/appearance_list.h"
#include "appearance/vesno_glos.h"
#include "appearance/vesno_zad.h"
#include "content/lesson_controls.h"
#include "content/messages.h"
#include "content/numbers.h"
#include "lesson_window/vesno.h"
#include "ui/clipboard.h"
#include "ui/colors.h"

namespace {
constexpr const char* kVesnoN = "Vesno_n";
// The back colour of the text box that has the focus.
const quint32 kFocusedBoxColor = colors::rgb(125, 110, 105);
} // namespace

const QString Vesno_n::kNoSolutionAccess =
    QStringLiteral("Нямате достъп за раглеждане на решението!");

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
    wireHandlers();
}

void Vesno_n::wireHandlers() {
    for (int i = 0; i <= 1; ++i)
        List_Vn[i].onClick = [this, i] { List_Vn_Click(i); };
    for (int i = 0; i <= 4; ++i)
        Text_Vn[i].onGotFocus = [this, i] { Text_Vn_GotFocus(i); };
    Timer_n.onTick = [this] { Timer_n_Timer(); };
    mnu_IzhodN.onClick = [this] { mnu_IzhodN_Click(); };
    mnu_All_zadachi.onClick = [this] { mnu_All_zadachi_Click(); };
    for (int i = 1; i <= 3; ++i)
        mnu_ZapReshen[i].onClick = [this, i] { mnu_ZapReshen_Click(i); };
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
        lesson_controls::addHiddenList(List_Vn, i, kVesnoN, "List_Vn");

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
    countdown.setSizeFixed(true);
}

void Vesno_n::Form_Load() {
    // The windows that hold the tasks' texts and times come first, the focus view (whose
    // own load step runs now) before the task types viewer.
    m_program.vesno_zad();
    Vesno_Glos& glos = m_program.vesno_glos();
    // 1. A first task to start from, before any is chosen
    if (List_Vn[1].listIndex() < 1) {
        CurrentTask = 1;
        for (const int j : {task_table::HintDelay, task_table::Seconds})
            glos.Wremena[j].setList(0, glos.Wremena[j].list(1));
        RemainingTime = 10;
        Text_Vn[0].setLocked(false);
    }
    // 2. The condition box starts as the focused one.
    Text_Vn_GotFocus(2);
    // 3. The window loads before the configuration is read, so this reads 0 here; the
    //    access rules set the item's state from the configuration afterwards.
    if (Fn_Switch(Switch::SaveConditionAndAnswer) < 1)
        mnu_ZapReshen[1].setEnabled(false);
}

void Vesno_n::Text_Vn_GotFocus(int Index) {
    Text_Vn[Index].setBackColor(kFocusedBoxColor);
    const quint32 others = appearance_list::colour(List_Vn[2], appearance_list::kFieldBack);
    for (int i = 0; i <= 4; ++i)
        if (i != Index)
            Text_Vn[i].setBackColor(others);
    clipboard::empty();
    FocusedBox = static_cast<quint8>(Index);
}

void Vesno_n::mnu_IzhodN_Click() {
    ListBox& answers = List_Vn[3];
    answers.setList(selectedTask(), Text_Vn[0].text());
    // The position, not the task number: choosing the same task later restarts its time.
    ListBox& choices = m_program.vesno().List_Ve[1];
    choices.setList(choice_list::RunningTask, QString::number(List_Vn[1].listIndex()));
    Timer_n.setEnabled(false);
    Vesno& lesson = m_program.vesno();
    lesson.Timer1.setEnabled(true);
    lesson.showInPlaceOf(*this);
    choices.setList(choice_list::LeftSeconds, QString::number(RemainingTime, 'g', 15));
    hide();
}

void Vesno_n::Form_Resize() {
    // Hidden, the captured controls follow the lesson window; shown, this window's own
    // size, so that a student who enlarges it finds them inside it.
    if (isVisible())
        m_program.vesno().Place_tasks_controls(innerWidth(), innerHeight());
}

bool Vesno_n::Form_QueryClose() {
    if (isVisible())
        mnu_IzhodN_Click();
    return false;
}

int Vesno_n::selectedTask() const { return List_Vn[1].listIndex() + 1; }

int Vesno_n::Fn_Switch(Switch k) const {
    return static_cast<int>(numbers::read(List_Vn[4].list(switchNumber(k)).left(1)));
}

message_box::Answer Vesno_n::Greska_Otgowor2(quint8 Ot_kyde) {
    return messages::ask(messages::Catalogue::TasksWindow, Ot_kyde);
}
