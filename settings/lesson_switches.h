// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/switches.h"

#include <QString>

// What each of the forty switches of record 1 governs, in the teacher's words.

// Whether the player acts on switch k (1..40) at all.
bool switchIsUsed(int k);

// What switch k does when it is on, in a few words; "не се използва" for an unused one.
QString switchDescription(int k);

// Whether the "open" preset turns switch k on: every used switch but the one that says
// the task texts are stored scrambled, because the built-in ones are stored plain.
bool switchOnWhenOpen(int k);

// What a switch governs, so that a teacher finds it among its neighbours.
enum class SwitchGroup { Plan, Tasks, Glossary, Information, Files, Views, Unused };
constexpr SwitchGroup kSwitchGroups[] = {
    SwitchGroup::Plan,  SwitchGroup::Tasks, SwitchGroup::Glossary, SwitchGroup::Information,
    SwitchGroup::Files, SwitchGroup::Views, SwitchGroup::Unused};

SwitchGroup switchGroup(int k);
QString switchGroupTitle(SwitchGroup group);
