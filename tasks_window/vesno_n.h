// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/switches.h"
#include "ui/control_array.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/list_box.h"
#include "ui/menu_item.h"
#include "ui/message_box.h"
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

    // Lifecycle, focus colouring and the return to the lesson
    void Form_Load();
    int Fn_Switch(Switch k) const;
    message_box::Answer Greska_Otgowor2(quint8 Ot_kyde);
    void Text_Vn_GotFocus(int Index);
    void mnu_IzhodN_Click();

    // Choosing terms and tasks
    void List_Vn_Click(int Index);
    int ConfirmTaskChange();
    void ShowTask();
    void ShowPicture(int k);
    void mnu_All_zadachi_Click();

    // The task's countdown
    void LoadTaskTime(int mode);
    void Timer_n_Timer();
    void TimeUp();

    // Hints, solutions and scrambled texts
    void ShowHint();
    void ShowSolution();
    QString Fn_Decrypt(const QString& Tekst_za_dekodirane) const;

    // Answer files
    void mnu_ZapReshen_Click(int Index);
    void MakeAnswerFileName();
    void WriteAnswerFile(int mode);

    // Pictures at full size, the focus view and the task types viewer
    void Picture_Vn_Click();
    void mnu_Pylen_Ekran_Click();
    void mnu_Tip_Wid_Click();

    void stopTimers() { Timer_n.setEnabled(false); }

    // The text put into the solution box where the teacher withholds solutions.
    static const QString kNoSolutionAccess;

    // Window state, read by tests and by the other windows
    qint16 currentTask() const { return CurrentTask; }
    quint8 termIndex() const { return TermIndex; }
    double remainingTime() const { return RemainingTime; }
    double hintDelay() const { return HintDelay; }
    int pictureSet() const { return PictureSet; }
    quint8 focusedBox() const { return FocusedBox; }
    int zoomPicture() const { return ZoomPicture; }
    const QString& answerFileName() const { return AnswerFileName; }

  protected:
    void Form_Resize() override;
    // The close box acts as "Връщане към урока": the window is hidden, never destroyed,
    // and the answer is kept.
    bool Form_QueryClose() override;

  private:
    friend class TasksWindowViewersTest;

    void buildControls();
    void wireHandlers();
    void wireViewerHandlers();
    // The selected task: position in the task list plus one, 0 when none is selected.
    int selectedTask() const;
    // The solution of the selected task, or the refusal where the teacher withholds it.
    void ShowSolutionWhereAllowed();
    // Rows first..end-1 of task t, each descrambled and after a line break; a task
    // without a list of its own has empty rows.
    QString taskRows(int t, int first, int end) const;
    // Before the authors' solution replaces a file that holds the student's own work,
    // the student is asked; false when the answer is No.
    bool mayReplaceWithSolution();

    Program& m_program;

    qint16 CurrentTask = 0;
    quint8 TermIndex = 0;
    double RemainingTime = 0;
    double HintDelay = 0;
    int PictureSet = 0; // 0 term, 1 task condition, 2 solution
    quint8 FocusedBox = 0;
    int ZoomPicture = 0;
    QString AnswerFileName;
};
