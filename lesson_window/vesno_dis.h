// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/control_array.h"
#include "ui/form.h"
#include "ui/list_box.h"
#include "ui/text_box.h"

class Program;

// The content window: the topic and plan, the point texts, the information texts and
// the about texts, all in hidden controls. It is never shown.
class Vesno_Dis : public Form {
    Q_OBJECT
  public:
    explicit Vesno_Dis(Program& program);
    void Form_Load() {}

    ControlArray<ListBox> Plan_Vesno;   // 0
    ControlArray<TextBox> Podtochki;    // 0..23
    ControlArray<TextBox> Dopyln_M;     // 0..9
    ControlArray<TextBox> Awtori_Tekst; // 1..3, the texts of the "Автори" menu
};
