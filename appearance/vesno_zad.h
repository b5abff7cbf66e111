#pragma once

#include "ui/control_array.h"
#include "ui/form.h"
#include "ui/list_box.h"

class Program;

// The focus view. It also holds the lesson's tasks in hidden lists: the task labels,
// each task's hint, condition and solution, and where each part starts.
class Vesno_Zad : public Form {
    Q_OBJECT
  public:
    explicit Vesno_Zad(Program& program);
    void Form_Load() {}

    ListBox List_font;
    ControlArray<ListBox> Uslowie_L; // 0 labels, 1..35 task texts
    ControlArray<ListBox> Redowe_L;  // 0..2 row numbers

  protected:
    bool Form_QueryClose() override;

  private:
    Program& m_program;
};
