#pragma once

#include "content/configuration_record.h"
#include "ui/control_array.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/list_box.h"
#include "ui/menu_item.h"
#include "ui/picture_box.h"
#include "ui/shape.h"
#include "ui/text_box.h"
#include "ui/timer.h"

#include <array>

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
    void Izhod_Click();
    void mnu_Wyprosi_Click();
    void Write_exit_summary();
    void End_program();
    quint8 Current_drive_type() const;
    int ReportFileStatus(const QString& filespec) const;
    QString Greska_Otgowor1(quint8 Ot_kyde);
    int Read_switch(int k);

    // The configuration file
    void Load_configuration();
    QString Decode_name_field() const;
    void Apply_record(int k);

    // Access rules
    void Apply_access_rules();
    void Fill_glossary_list();

    // The caption: the design caption, the topic, the version and the release date.
    void composeCaption();
    static const QString kDesignCaption;

    void stopTimers() { Timer1.setEnabled(false); }

    // Window state, read by tests and by the other windows' rules
    qint16 countdownLen() const { return Countdown_len; }
    qint32 tickCount() const { return Tick_count; }
    qint16 planCount() const { return Plan_count; }
    qint16 pointTime(int k) const { return Point_time.at(k); }
    quint8 pointDone(int k) const { return Point_done.at(k); }
    quint8 pictureSrc() const { return Picture_src; }

    // Names of the exit summary: the first when the lesson's texts are scrambled.
    static const QString kSummaryNameScrambled;
    static const QString kSummaryNamePlain;

  protected:
    bool Form_QueryClose() override;

  private:
    void buildControls();
    void buildMenus();

    Program& m_program;

    qint16 Countdown_len = 1;
    qint32 Tick_count = 0;
    qint16 Plan_count = 0;
    std::array<qint16, 51> Point_time{};
    std::array<quint8, 51> Point_done{};
    quint8 Picture_src = 0;
    ConfigurationRecord m_recordBuffer;
};
