#pragma once

#include "ui/form.h"

class Program;

// The colour and font editor.
class Cwiat : public Form {
    Q_OBJECT
  public:
    explicit Cwiat(Program& program);
    void Form_Load() {}

  protected:
    bool Form_QueryClose() override;

  private:
    Program& m_program;
};
