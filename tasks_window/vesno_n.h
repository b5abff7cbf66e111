#pragma once

#include "ui/control_array.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/list_box.h"
#include "ui/menu_item.h"
#include "ui/picture_box.h"
#include "ui/text_box.h"
#include "ui/timer.h"

class Program;

// The tasks and glossary window.
class Vesno_n : public Form {
    Q_OBJECT
  public:
    explicit Vesno_n(Program& program);

    // Controls
    ControlArray<PictureBox> Picture_Vn; // 0
    ControlArray<ListBox> List_Vn; // 0 terms, 1 tasks; hidden: 2 appearance, 3 answers, 4 switches
    ControlArray<TextBox>
        Text_Vn; // 0 answer, 1 definition, 2 condition, 3 solution, 4 hint, 5 scratch
    ControlArray<Label> Chasownik_Label; // 0 the task's remaining seconds
    Timer Timer_n;

    // Menus, in bar order
    MenuItem mnu_IzhodN;
    MenuItem mnu_Tip_Wid;
    MenuItem mnu_Pylen_Ekran;
    MenuItem mnu_All_zadachi;
    MenuItem zap_resheshenie;
    ControlArray<MenuItem> mnu_ZapReshen; // 1..3, under "Запис"

    void Form_Load() {}
    int Fn_Switch(int k) const;
    QString Greska_Otgowor2(quint8 Ot_kyde);

    // Pictures at full size, the focus view and the task types viewer
    void Picture_Vn_Click();
    void mnu_Pylen_Ekran_Click();
    void mnu_Tip_Wid_Click();

    void stopTimers() { Timer_n.setEnabled(false); }

    // Window state, read by tests and by the other windows
    quint8 termIndex() const { return TermIndex; }
    int pictureSet() const { return PictureSet; }
    quint8 focusedBox() const { return FocusedBox; }
    int zoomPicture() const { return ZoomPicture; }

  protected:
    // The window lives for the whole run; its close box never destroys it.
    bool Form_QueryClose() override { return false; }

  private:
    friend class TasksWindowViewersTest;

    void buildControls();
    void wireViewerHandlers();

    Program& m_program;

    quint8 TermIndex = 0;
    int PictureSet = 0; // 0 term, 1 task condition, 2 solution
    // The load step's focus colouring starts on the condition box.
    quint8 FocusedBox = 2;
    int ZoomPicture = 0;
};
