// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program.h"

#include "appearance/cwiat.h"
#include "appearance/kept_tables.h"
#include "appearance/vesno_glos.h"
#include "appearance/vesno_zad.h"
#include "lesson_window/vesno.h"
#include "lesson_window/vesno_dis.h"
#include "lesson_window/vesno_gra.h"
#include "tasks_window/vesno_n.h"

#include <QCoreApplication>
#include <QEvent>

Program::Program() : m_keptTables(std::make_unique<KeptTables>()) {}

Program::~Program() {
    // Windows unloaded while the program ran wait for the event loop to delete them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

template <typename W> W& Program::use(std::unique_ptr<W>& slot) {
    if (!slot) {
        // The window is reachable before its load step runs, so a load step that
        // touches a window which touches this one back finds it and does not recurse.
        slot = std::make_unique<W>(*this);
        slot->Form_Load();
    }
    return *slot;
}

template <typename W> void Program::unload(std::unique_ptr<W>& slot) {
    if (!slot)
        return;
    slot->hide();
    // The window may be unloading itself from one of its own handlers.
    slot.release()->deleteLater();
}

Vesno& Program::vesno() { return use(m_vesno); }
Vesno_n& Program::vesno_n() { return use(m_vesno_n); }
Vesno_Dis& Program::vesno_dis() { return use(m_vesno_dis); }
Vesno_Gra& Program::vesno_gra() { return use(m_vesno_gra); }
Vesno_Glos& Program::vesno_glos() { return use(m_vesno_glos); }
Vesno_Zad& Program::vesno_zad() { return use(m_vesno_zad); }
Cwiat& Program::cwiat() { return use(m_cwiat); }

void Program::unloadVesno_Gra() { unload(m_vesno_gra); }
void Program::unloadVesno_Glos() { unload(m_vesno_glos); }
void Program::unloadVesno_Zad() { unload(m_vesno_zad); }
void Program::unloadCwiat() { unload(m_cwiat); }

void Program::start() { vesno().showModeless(); }

void Program::end() {
    if (m_ended)
        return;
    m_ended = true;
    if (m_vesno)
        m_vesno->stopTimers();
    if (m_vesno_n)
        m_vesno_n->stopTimers();
    for (QWidget* window : std::initializer_list<QWidget*>{
             m_vesno.get(), m_vesno_n.get(), m_vesno_dis.get(), m_vesno_gra.get(),
             m_vesno_glos.get(), m_vesno_zad.get(), m_cwiat.get()})
        if (window)
            window->hide();
    QCoreApplication::exit(0);
}
