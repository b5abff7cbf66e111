// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/table_rows.h"
#include "ui/control_array.h"
#include "ui/form.h"
#include "ui/list_box.h"
#include "ui/text_box.h"

class Program;

// The task types viewer: two sorted lists of the offered tasks, by difficulty and by
// kind of solution; a click on a line picks that task. It also holds the per-task and
// per-point value lists and the glossary in hidden controls, kept for the whole run.
class Vesno_Glos : public Form {
    Q_OBJECT
  public:
    explicit Vesno_Glos(Program& program);
    void Form_Load();

    ControlArray<ListBox> Wremena;  // 0, 1, 2, 4, 6 hidden tables; 3 and 5 the viewer's lists
    ControlArray<ListBox> glos_All; // 0 the glossary terms
    ControlArray<TextBox> Glos;     // 0..23 the definitions

    void Wremena_Click(int Index);
    // The teacher's switches 8 and 26 close the two lists to clicks.
    void Apply_list_switches();

  protected:
    bool Form_QueryClose() override;

  private:
    Program& m_program;
    bool m_madeBefore;
};
