// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson_window/vesno.h"

#include "app/program.h"
#include "appearance/vesno_glos.h"
#include "appearance/vesno_zad.h"
#include "content/lesson_controls.h"
#include "content/messages.h"
#include "content/numbers.h"
#include "lesson_window/vesno_dis.h"
#include "platform/drive_type.h"
#include "platform/files.h"
#include "platform/text_file.h"
#include "tasks_window/vesno_n.h"
#include "ui/clipboard.h"
#include "ui/colors.h"
#include "ui/message_box.h"
#include "ui/twips.h"

#include <QMenuBar>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kVesno = "Vesno";
qint16 toInt16(double value) { return static_cast<qint16>(std::clamp(value, -32768.0, 32767.0)); }

bool onRemovableOrFixedDrive(quint8 type) { return type >= 1 && type <= 2; }

} // namespace

const QString Vesno::kDesignCaption = QStringLiteral("Весно - урочно съдържание.");
const QString Vesno::kSummaryNameScrambled = QStringLiteral("OTCHET_S.TXT");
const QString Vesno::kSummaryNamePlain = QStringLiteral("OTCHET.TXT");

Vesno::Vesno(Program& program)
    : Form(kDesignCaption, 11880, 8190, colors::rgb(128, 0, 0)), Timer1(100, true),
      Izhod(menus(), QStringLiteral("Изход")), mnu_Fokus(menus(), QStringLiteral("Фокус")),
      mnu_Cwqt(menus(), QStringLiteral("Цвят/шрифт")),
      mnu_Wyprosi(menus(), QStringLiteral("Задачи/Речник")),
      mnu_Sydyrv_plan(menus(), QStringLiteral("Информация за урока")),
      awtor0(menus(), QStringLiteral("Автори")), m_program(program) {
    buildControls();
    buildMenus();
    connectHandlers();
    setInnerSize(11880, 8190);
}

void Vesno::connectHandlers() {
    Timer1.onTick = [this] { Timer1_Timer(); };
    List_Ve[0].onClick = [this] { List_Ve_Click(0); };
    Picture_Ve[0].onClick = [this] { Picture_Ve_Click(0); };
    // The popup of the window shares these items with the menu bar.
    Sydyrv_pla.forEach(
        [this](int n, MenuItem& item) { item.onClick = [this, n] { Sydyrv_pla_Click(n); }; });
    awtori.forEach(
        [this](int n, MenuItem& item) { item.onClick = [this, n] { awtori_Click(n); }; });
    surface()->installEventFilter(this);
}

bool Vesno::eventFilter(QObject* watched, QEvent* event) {
    if (watched == surface() && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        const QPoint at = press->position().toPoint();
        // Only the window's own surface: a press on a control belongs to that control.
        if (!controlAt(at)) {
            const int button = press->button() == Qt::LeftButton     ? 1
                               : press->button() == Qt::RightButton  ? 2
                               : press->button() == Qt::MiddleButton ? 4
                                                                     : 0;
            Form_MouseDown(button, 0, twips::fromPixels(at.x()), twips::fromPixels(at.y()));
            return true;
        }
    }
    return Form::eventFilter(watched, event);
}

bool Vesno::controlAt(const QPoint& at) const {
    // The controls themselves are asked, as the surface has no size of its own until the
    // window is first laid out; shapes let presses through to the surface.
    for (const QObject* child : surface()->children()) {
        const auto* control = qobject_cast<const QWidget*>(child);
        if (control && !control->isHidden() &&
            !control->testAttribute(Qt::WA_TransparentForMouseEvents) &&
            control->geometry().contains(at))
            return true;
    }
    return false;
}

void Vesno::Form_MouseDown(int Button, int /*Shift*/, double /*X*/, double /*Y*/) {
    if (Button != 2)
        return;
    mnu_Sydyrv_plan.popup();
    // Whatever the student did in the popup, nothing copied from it stays behind.
    clipboard::empty();
}

void Vesno::buildControls() {
    const quint32 fieldGreen = colors::rgb(0, 128, 0);
    const quint32 labelRed = colors::rgb(192, 0, 0);

    // The ribbons first, so that the labels over them stay on top and keep their tool-tips.
    const struct {
        double left, top, width, height;
        quint32 fill;
    } ribbons[] = {{11500, 495, 195, 5000, colors::rgb(192, 192, 0)},
                   {11500, 5500, 195, 15, colors::rgb(224, 224, 224)},
                   {360, 7200, 11000, 195, colors::rgb(192, 0, 0)},
                   {360, 7200, 15, 195, colors::rgb(0, 192, 0)}};
    const char* ribbonNames[] = {"Оставащо време на точката", "Изминало време на точката",
                                 "Оставащ материал от плана", "Преминат материал от плана"};
    for (int i = 0; i <= 3; ++i) {
        Shape& ribbon = Shape_Lenta.add(i, surface());
        ribbon.move(ribbons[i].left, ribbons[i].top, ribbons[i].width, ribbons[i].height);
        ribbon.setFillColor(ribbons[i].fill);
        ribbon.setAccessibleName(QString::fromUtf8(ribbonNames[i]));
        // Shown by the countdown while a point runs, and once a point is covered.
        ribbon.setVisible(false);
    }

    TextBox& topic = Text_Ve.add(0, surface());
    topic.move(1150, 160, 10000, 900);
    topic.setToolTip(QStringLiteral(" Тема на урока"));
    TextBox& content = Text_Ve.add(1, surface());
    content.move(1845, 2505, 9360, 4305);
    content.setText(QStringLiteral("Съдържание на избраната точка/подточка от урока\r\n"));
    content.setToolTip(QStringLiteral(" Имате ограничено време да запишете темата и плана на "
                                      "урока! Използвайте бутон \"Фокус\""));
    content.setAccessibleName(QStringLiteral("Съдържание на точката от плана"));
    TextBox& scratch = Text_Ve.add(2, surface());
    scratch.move(120, 4920, 1000, 900);
    scratch.setText(QStringLiteral("Обор\r\nотно\r\n"));
    scratch.setVisible(false);
    for (int i = 0; i <= 2; ++i)
        Text_Ve[i].setBackColor(fieldGreen);

    ListBox& plan = List_Ve.add(0, surface());
    plan.move(1150, 1200, 10000, 1200);
    plan.setBackColor(fieldGreen);
    plan.setForeColor(colors::rgb(201, 206, 206));
    plan.setToolTip(QStringLiteral("План на урока - точка/подточка "));
    const double hiddenLeft[] = {0, 0, 360, 720};
    for (int i = 1; i <= 3; ++i) {
        const auto order = i == 2 ? ListBox::Order::Sorted : ListBox::Order::AsAdded;
        lesson_controls::addHiddenList(List_Ve, i, kVesno, "List_Ve", order)
            .move(hiddenLeft[i], 1680, 375, 630);
    }

    PictureBox& picture = Picture_Ve.add(0, surface());
    picture.move(150, 2520, 1545, 2160);
    picture.setToolTip(
        QStringLiteral(" Щракнете с десен бутон, за да видите изображението в пълен размер "));
    picture.setAccessibleName(QStringLiteral("Илюстрация към точката от плана"));

    const struct {
        double left, top, width, height;
        const char* caption;
        const char* toolTip;
        bool button;
        const char* accessibleName; // where neither caption nor tool-tip says what it is
    } labels[] = {
        {100, 1200, 735, 420, "План", " Планът на урока, трябва да бъде записан. ", true, nullptr},
        {360, 7200, 11000, 355, "", "", false, "Лента на плана"},
        {11400, 495, 1195, 5000, "",
         "Показва оставащащото време, за което трябва да се напише заглавието и плана на урока",
         false, "Лента на времето"},
        {100, 165, 735, 420, "Тема",
         " Ако нямате къде или с какво да пишете, моля заповядайте на дъската. Там има и място, "
         "и тебешир.",
         true, nullptr},
    };
    for (int i = 0; i <= 3; ++i) {
        Label& label = Label_Ve.add(i, surface());
        label.move(labels[i].left, labels[i].top, labels[i].width, labels[i].height);
        label.setCaption(QString::fromUtf8(labels[i].caption));
        label.setToolTip(QString::fromUtf8(labels[i].toolTip));
        if (labels[i].accessibleName)
            label.setAccessibleName(QString::fromUtf8(labels[i].accessibleName));
        if (labels[i].button) {
            label.setBackColor(labelRed);
            label.setCentered(true);
        } else {
            // Over a ribbon: its tool-tip, not a cover.
            label.setSeeThrough(true);
        }
    }
}

void Vesno::buildMenus() {
    const QString information[] = {
        QStringLiteral("Допълнителен материал"),
        QStringLiteral("Използвана литература & Internet site"),
        QStringLiteral("Държавни образователни изисквания"),
        QStringLiteral("Продължителност на урока"),
        QStringLiteral("Цел на урока"),
        QStringLiteral("Междупредметни връзки"),
        QStringLiteral("Вътрешно предметни връзки"),
        QStringLiteral("Необходими пособия"),
        QStringLiteral("Ход на урока"),
    };
    for (int n = 1; n <= 9; ++n)
        Sydyrv_pla.add(n, mnu_Sydyrv_plan, information[n - 1]);
    const QString about[] = {QStringLiteral("Спонсор"), QStringLiteral("Автор на урока"),
                             QStringLiteral("За програмата")};
    for (int n = 1; n <= 3; ++n)
        awtori.add(n, awtor0, about[n - 1]);
    Izhod.onClick = [this] { Izhod_Click(); };
    mnu_Fokus.onClick = [this] { mnu_Fokus_Click(); };
    mnu_Cwqt.onClick = [this] { mnu_Cwqt_Click(); };
    mnu_Wyprosi.onClick = [this] { mnu_Wyprosi_Click(); };
}

bool Vesno::isShownPoint(const QString& item) { return item.size() >= 7; }

int Vesno::shownPointCount() const {
    const ListBox& plan = m_program.vesno_dis().Plan_Vesno[0];
    int shown = 0;
    for (int i = 1; i <= Plan_count; ++i)
        shown += isShownPoint(plan.list(i)) ? 1 : 0;
    return shown;
}

void Vesno::Form_Load() {
    // 1. Counters
    Countdown_len = 1;
    Tick_count = 0;

    // 2. The plan (this first touch creates the content window)
    Plan_count = static_cast<qint16>(
        std::clamp(m_program.vesno_dis().Plan_Vesno[0].listCount() - 1, 0, kMostPlanPoints));

    // 3. Proportions of both windows' controls (this creates the tasks window)
    Capture_layout();

    // 4. The teacher's configuration
    Load_configuration();

    // 5. Drive rule: answers are saved only to a removable or fixed drive.
    if (!onRemovableOrFixedDrive(Current_drive_type()))
        m_program.vesno_n().zap_resheshenie.setEnabled(false);

    // 6. What the configuration lets the student open
    Apply_access_rules();

    // 7. Plan timing tables
    const ListBox& viewingTimes = m_program.vesno_glos().Wremena[task_table::ViewingTimes];
    Point_time[0] = 0;
    for (int k = 1; k <= Plan_count; ++k) {
        Point_done[k] = 0;
        Point_time[k] = toInt16(numbers::roundHalfEven(numbers::read(viewingTimes.list(k))));
    }
    // A placeholder is never shown and so never covered: only shown points are waited for.
    Point_done[0] = static_cast<quint8>(shownPointCount());

    // 8. "Задачи/Речник" waits for the plan unless switch 16 opens it.
    if (Read_switch(Switch::TasksAnyTime) < 1)
        mnu_Wyprosi.setEnabled(false);

    // 9. Caption: topic, version and release date
    composeCaption();

    // 10. The ribbons, from the captured layout
    Init_ribbons();

    // 11. No picture source yet
    Picture_src = 0;

    // 12. The plan list, the topic and the start picture
    Fill_plan();

    // 13. No task's countdown runs yet.
    List_Ve[1].setList(choice_list::RunningTask, QStringLiteral("0"));

    // The student starts with the plan, and the arrow keys choose its points. No text
    // box has the caret yet, so an untouched lesson costs no caret blinking.
    if (List_Ve[0].enabled())
        List_Ve[0].setFocus();
}

void Vesno::composeCaption() {
    const double version = numbers::read(List_Ve[3].list(identity_list::Version)) / 100.0;
    setCaption(kDesignCaption + QLatin1Char(' ') + m_program.vesno_dis().Plan_Vesno[0].list(0) +
               QStringLiteral("  Версия ") + numbers::withSignBlank(version) +
               QStringLiteral(" от ") + List_Ve[3].list(identity_list::Date));
}

bool Vesno::Form_QueryClose() {
    // The close box asks the same question as "Изход", so a stray click loses nothing.
    Izhod_Click();
    return false;
}

void Vesno::Izhod_Click() {
    if (Greska_Otgowor1(2) == message_box::Answer::Yes) {
        Write_exit_summary();
        End_program();
    }
}

void Vesno::Write_exit_summary() {
    if (Read_switch(Switch::ExitSummary) < 1)
        return;
    if (!onRemovableOrFixedDrive(Current_drive_type()))
        return;
    const QString name =
        Read_switch(Switch::ScrambledTexts) == 1 ? kSummaryNameScrambled : kSummaryNamePlain;

    text_file::Writer summary(name);
    summary.writeLine(QStringLiteral("Има въведен текст по следните задачи:"));
    const int tasks = m_program.vesno_zad().Uslowie_L[0].listCount() - 1;
    const ListBox& answers = m_program.vesno_n().List_Vn[3];
    for (int t = 1; t <= tasks; ++t) {
        const QString answer = answers.list(t);
        if (answer.size() > 5)
            summary.writeLine(QStringLiteral("Задача ") + numbers::withSignBlank(t) + answer);
    }
    const QString reason = summary.save();
    if (!reason.isEmpty())
        message_box::show(messages::kTitle,
                          QStringLiteral("Файлът „%1“ със списъка на задачите с отговор не "
                                         "можа да бъде записан в папката на урока (%2).\r\n"
                                         "Проверете дали папката позволява запис и има "
                                         "свободно място.")
                              .arg(name, reason),
                          message_box::kCriticalOk);
}

void Vesno::End_program() { m_program.end(); }

quint8 Vesno::Current_drive_type() const {
    return static_cast<quint8>(drive_type::ofCurrentFolder());
}

int Vesno::ReportFileStatus(const QString& filespec) const {
    return files::exists(filespec) ? 1 : 0;
}

message_box::Answer Vesno::Greska_Otgowor1(quint8 Ot_kyde) {
    return messages::ask(messages::Catalogue::LessonWindow, Ot_kyde);
}

// Both windows read the switches from the same list, in the same way.
int Vesno::Read_switch(Switch k) { return m_program.vesno_n().Fn_Switch(k); }

// Hands the student over to the tasks window; only one of the two countdowns runs.
void Vesno::mnu_Wyprosi_Click() {
    Timer1.setEnabled(false);
    Vesno_n& tasks = m_program.vesno_n();
    hide();
    tasks.Timer_n.setEnabled(true);
    if (tasks.List_Vn[1].listIndex() < 0) {
        // Runs the task choice, which shows the first task.
        tasks.List_Vn[1].setListIndex(0);
        List_Ve[1].setList(choice_list::RunningTask, QString::number(tasks.List_Vn[1].listIndex()));
    }
    // The student finds the tasks where the lesson was, as large as the lesson was.
    tasks.showInPlaceOf(*this);
}
