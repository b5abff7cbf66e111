// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/control_array.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/list_box.h"
#include "ui/menu_item.h"
#include "ui/option_button.h"
#include "ui/picture_box.h"
#include "ui/slider.h"
#include "ui/text_box.h"

class Program;

// The colour and font editor. It works directly on the appearance list of the tasks
// window: every slider move and every font choice is written there at once; "Запис"
// applies the whole list to the windows, "Отказ" only closes.
class Cwiat : public Form {
    Q_OBJECT
  public:
    explicit Cwiat(Program& program);

    // Controls
    PictureBox picColor;
    ControlArray<Label> Label_Cv;       // 0..2 row letters, 3 the code line, 4..8 captions
    ControlArray<Slider> Slider1;       // 0 red, 1 green, 2 blue
    ControlArray<Label> Label_ST;       // 0..2 the sliders' values
    ControlArray<OptionButton> Option1; // 0..3 the colour records, each its own swatch
    ControlArray<ListBox> List_font;    // 0 font names, 1 font sizes
    ControlArray<TextBox> Text_Cv;      // 0 the sample
    MenuItem mnu_zapis;
    MenuItem mnu_Otkaz;

    // Handlers and procedures
    void Form_Load();
    void cwetowe_RGB(quint32& Cwet);
    void Opredeli_cwqt();
    void Otdelni_Update();
    void Option1_Click(int Index);
    void Slider1_Scroll(int Index);
    void List_font_Click(int Index);
    void mnu_zapis_Click();
    void mnu_Otkaz_Click();

    // The editor window's font name: the name the font list looks for. It styles no
    // control.
    const QString& windowFontName() const { return m_windowFontName; }

    // Editor state, read by tests
    quint8 currentTarget() const { return Current_target; }
    quint32 currentColour() const { return Current_colour; }

  protected:
    bool Form_QueryClose() override;

  private:
    void buildControls();
    void Fill_font_list();
    ListBox& appearance();

    Program& m_program;
    QString m_windowFontName = QStringLiteral("Times New Roman");

    quint8 Current_target = 0;
    quint32 Current_colour = 0;
    int Comp_R = 0;
    int Comp_G = 0;
    quint8 Comp_B = 0;
};
