#pragma once

#include "ui/control_array.h"
#include "ui/form.h"
#include "ui/list_box.h"
#include "ui/text_box.h"

class Program;

// The task types viewer. Besides its two visible lists it holds the per-task and
// per-point value lists and the glossary in hidden controls.
class Vesno_Glos : public Form {
    Q_OBJECT
  public:
    explicit Vesno_Glos(Program& program);
    void Form_Load() {}

    ControlArray<ListBox> Wremena;  // 0, 1, 2, 4, 6 hidden tables; 3 and 5 the viewer's lists
    ControlArray<ListBox> glos_All; // 0 the glossary terms
    ControlArray<TextBox> Glos;     // 0..23 the definitions

  protected:
    bool Form_QueryClose() override;

  private:
    Program& m_program;
};
