// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QTranslator;

// Qt's own texts (file dialogs, context menus, standard buttons) in Bulgarian, from the
// translations that the system's Qt installs (Debian: qt6-translations-l10n).
namespace translations {

// Installs them into the running application and gives the translator, which the
// application owns. Null when they are not installed: Qt's texts then stay in English,
// and everything else works as before.
QTranslator* installQtBulgarian();

} // namespace translations
