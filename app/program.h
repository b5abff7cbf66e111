// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

class Vesno;
class Vesno_n;
class Vesno_Dis;
class Vesno_Gra;
class Vesno_Glos;
class Vesno_Zad;
class Cwiat;
class KeptTables;

// Owns the seven windows. Each is created the first time anything touches it, from the
// lesson's initial contents, and its load step runs then. The colour editor, the focus
// view, the picture view and the task types viewer are unloaded when they close and are
// created afresh at their next use.
class Program {
  public:
    Program();
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    Vesno& vesno();
    Vesno_n& vesno_n();
    Vesno_Dis& vesno_dis();
    Vesno_Gra& vesno_gra();
    Vesno_Glos& vesno_glos();
    Vesno_Zad& vesno_zad();
    Cwiat& cwiat();

    // Whether a window exists now, without creating it.
    bool hasVesno_n() const { return m_vesno_n != nullptr; }
    bool hasVesno_Dis() const { return m_vesno_dis != nullptr; }
    bool hasVesno_Gra() const { return m_vesno_gra != nullptr; }
    bool hasVesno_Glos() const { return m_vesno_glos != nullptr; }
    bool hasVesno_Zad() const { return m_vesno_zad != nullptr; }
    bool hasCwiat() const { return m_cwiat != nullptr; }

    void unloadVesno_Gra();
    void unloadVesno_Glos();
    void unloadVesno_Zad();
    void unloadCwiat();

    // The content tables of the windows that unload, kept for the whole run.
    KeptTables& keptTables() { return *m_keptTables; }

    // Creates the lesson window, which runs its load step, and shows it.
    void start();
    // Ends the program at once: every window is hidden, no further handler runs, and
    // the event loop is told to return.
    void end();
    bool hasEnded() const { return m_ended; }

  private:
    template <typename W> W& use(std::unique_ptr<W>& slot);
    template <typename W> void unload(std::unique_ptr<W>& slot);

    std::unique_ptr<KeptTables> m_keptTables;
    std::unique_ptr<Vesno> m_vesno;
    std::unique_ptr<Vesno_n> m_vesno_n;
    std::unique_ptr<Vesno_Dis> m_vesno_dis;
    std::unique_ptr<Vesno_Gra> m_vesno_gra;
    std::unique_ptr<Vesno_Glos> m_vesno_glos;
    std::unique_ptr<Vesno_Zad> m_vesno_zad;
    std::unique_ptr<Cwiat> m_cwiat;
    bool m_ended = false;
};
