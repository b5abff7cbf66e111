#include "appearance/cwiat.h"

#include "app/program.h"
#include "ui/colors.h"

Cwiat::Cwiat(Program& program)
    : Form(QStringLiteral("Формиране на цвят/избор на шрифт"), 5535, 4710,
           colors::rgb(128, 128, 128)),
      m_program(program) {}

bool Cwiat::Form_QueryClose() {
    m_program.unloadCwiat();
    return true;
}
