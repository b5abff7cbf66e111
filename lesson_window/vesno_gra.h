// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/table_rows.h"
#include "ui/control_array.h"
#include "ui/form.h"
#include "ui/list_box.h"
#include "ui/picture_box.h"

class Program;

// The picture window: holds the lesson's pictures and their number lists in hidden
// controls, and shows one picture at full size in Grafika_G(0).
class Vesno_Gra : public Form {
    Q_OBJECT
  public:
    explicit Vesno_Gra(Program& program);
    void Form_Load() {}

    ControlArray<PictureBox> Grafika_G; // 0 the view, 1..15 the lesson pictures
    ControlArray<PictureBox> Grafika_W; // 1 default, 2 sponsor, 3 information texts
    ControlArray<ListBox> Spi_GR;       // 0..3 picture numbers

    // Shows `picture` in the view at `width` × `height` twips, the window that much
    // larger than the picture.
    void showAtFullSize(const Picture& picture, double width, double height, double extraWidth,
                        double extraHeight);

  protected:
    bool Form_QueryClose() override;

  private:
    Program& m_program;
};
