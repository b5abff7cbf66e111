// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/configuration_record.h"
#include "content/switches.h"
#include "content/table_rows.h"
#include "ui/control_array.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/list_box.h"
#include "ui/menu_item.h"
#include "ui/message_box.h"
#include "ui/picture_box.h"
#include "ui/shape.h"
#include "ui/text_box.h"
#include "ui/timer.h"

#include <array>
#include <functional>

class Program;

// The lesson window: the program's first window and its spine.
class Vesno : public Form {
    Q_OBJECT
  public:
    explicit Vesno(Program& program);

    // Controls
    ControlArray<TextBox> Text_Ve;       // 0 topic, 1 content, 2 scratch copy for the focus view
    ControlArray<ListBox> List_Ve;       // 0 plan, 1 choice list, 2 plan sorter, 3 identity list
    ControlArray<PictureBox> Picture_Ve; // 0
    ControlArray<Label>
        Label_Ve; // 0 "План", 1 over the plan ribbon, 2 over the time ribbon, 3 "Тема"
    ControlArray<Shape> Shape_Lenta; // 0, 1 time ribbon; 2, 3 plan ribbon
    Timer Timer1;

    // Menus, in bar order
    MenuItem Izhod;
    MenuItem mnu_Fokus;
    MenuItem mnu_Cwqt;
    MenuItem mnu_Wyprosi;
    MenuItem mnu_Sydyrv_plan;
    ControlArray<MenuItem> Sydyrv_pla; // 1..9
    MenuItem awtor0;
    ControlArray<MenuItem> awtori; // 1..3

    // Handlers and procedures
    void Form_Load();
    void Form_MouseDown(int Button, int Shift, double X, double Y);
    void Izhod_Click();
    void mnu_Wyprosi_Click();
    void Write_exit_summary();
    void End_program();
    quint8 Current_drive_type() const;
    int ReportFileStatus(const QString& filespec) const;
    message_box::Answer Greska_Otgowor1(quint8 Ot_kyde);
    int Read_switch(Switch k);

    // The configuration file
    void Load_configuration();
    QString Decode_name_field() const;
    void Apply_record(int k);

    // The colour editor and the focus view
    void mnu_Cwqt_Click();
    void Save_appearance();
    void mnu_Fokus_Click();

    // Access rules
    void Apply_access_rules();
    void Fill_glossary_list();

    // The caption: the design caption, the topic, the version and the release date.
    void composeCaption();
    static const QString kDesignCaption;

    // Plan navigation
    void Fill_plan();
    void List_Ve_Click(int Index);

    // The countdown and the ribbons
    void Timer1_Timer();
    void Point_tick();
    void Stop_point_timing();
    void Reset_time_ribbon(int s);
    void Advance_plan_ribbon();
    void Init_ribbons();

    // Information texts, authors and pictures
    void Sydyrv_pla_Click(int Index);
    void awtori_Click(int Index);
    void Picture_Ve_Click(int Index);

    // Proportional layout of both windows
    void Capture_layout();
    void Form_Resize() override;
    // The tasks window's captured controls at an inner size of its own, in the ratios
    // captured from this window.
    void Place_tasks_controls(double width, double height);

    // The ribbons' geometry and steps, in twips and counts.
    struct RibbonState {
        float Fill_top = 0;       // top of the elapsed part of the time ribbon
        float Rest_height = 0;    // height of the remaining part of the time ribbon
        float Fill_height = 0;    // height of the elapsed part
        float Time_step = 0;      // twips per second
        float Rest_left = 0;      // left of the uncovered part of the plan ribbon
        float Rest_width = 0;     // its width
        float Done_width = 0;     // width of the covered part
        float Points_counted = 0; // covered points the plan ribbon has stepped for
        float Plan_step = 0;      // twips per covered point
    };

    // Layout slot of a captured control: inner size divided by left, top, width, height.
    struct LayoutRatio {
        float left = 0, top = 0, width = 0, height = 0;
    };
    static constexpr int kLayoutSlots = 71;
    // The plan tables end at index 50.
    static constexpr int kMostPlanPoints = 50;

    void stopTimers() { Timer1.setEnabled(false); }

    // Window state, read by tests and by the other windows' rules
    qint16 countdownLen() const { return Countdown_len; }
    qint32 tickCount() const { return Tick_count; }
    qint16 planCount() const { return Plan_count; }
    qint16 pointTime(int k) const { return Point_time.at(k); }
    quint8 pointDone(int k) const { return Point_done.at(k); }
    quint8 pictureSrc() const { return Picture_src; }
    double pictureNo() const { return Picture_no; }
    const RibbonState& ribbonState() const { return Ribbon_state; }
    const LayoutRatio& layoutRatio(int s) const { return Layout_ratio.at(s); }
    int firstRibbonSlot() const { return m_firstRibbonSlot; }
    // Plan items long enough to be shown; placeholders are left out.
    int shownPointCount() const;
    static bool isShownPoint(const QString& item);

    // Names of the exit summary: the first when the lesson's texts are scrambled.
    static const QString kSummaryNameScrambled;
    static const QString kSummaryNamePlain;

  protected:
    bool Form_QueryClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void buildMenus();
    void connectHandlers();
    bool controlAt(const QPoint& at) const;
    // Puts lesson picture n into the picture box, or the default one when n has none.
    void showPlanPicture(double number);

    // The captured controls in slot order, with the group table that decides them.
    void forEachCapturedControl(const std::function<void(int slot, Control&)>& visit,
                                bool tasksWindowOnly = false);
    // Where slot s goes at an inner size of the window's or the tasks window's.
    struct Placement {
        float left, top, width, height;
    };
    Placement scaled(int s) const; // at the window's present inner size
    Placement scaledTo(int s, float width, float height) const;
    // Moves the captured controls (only the tasks window's, if told) to their places at
    // that inner size.
    void placeCaptured(float width, float height, bool tasksWindowOnly);

    Program& m_program;

    qint16 Countdown_len = 1;
    qint32 Tick_count = 0;
    qint16 Plan_count = 0;
    std::array<qint16, 51> Point_time{};
    std::array<quint8, 51> Point_done{};
    quint8 Picture_src = 0;
    double Picture_no = 0;
    RibbonState Ribbon_state;
    std::array<LayoutRatio, kLayoutSlots> Layout_ratio{};
    std::array<quint8, 9> Group_last{};
    int m_firstRibbonSlot = 0;
    int m_shownPoints = 0;
    bool m_layoutCaptured = false;
    ConfigurationRecord m_recordBuffer;
};
