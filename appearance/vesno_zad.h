// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/control_array.h"
#include "ui/form.h"
#include "ui/list_box.h"
#include "ui/text_box.h"

class Program;

// The focus view: one text alone in a large font. It also holds the lesson's tasks in
// hidden lists, kept for the whole run: the task labels, each task's hint, condition and
// solution, and where each part starts.
class Vesno_Zad : public Form {
    Q_OBJECT
  public:
    explicit Vesno_Zad(Program& program);

    ListBox List_font;
    TextBox Obsho_Pole;
    ControlArray<ListBox> Uslowie_L; // 0 labels, 1..35 task texts
    ControlArray<ListBox> Redowe_L;  // 0..2 row numbers

    void Form_Load();
    void Form_Resize() override;
    void List_font_Click();

    // What both "Фокус" commands do once they have their text: show it, read-only or
    // editable, at the size chosen last.
    void Show_text(const QString& text, bool readOnly);

  protected:
    bool Form_QueryClose() override;

  private:
    void Fit_text_field();

    Program& m_program;
};
