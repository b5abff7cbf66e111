// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Rows and columns of the hidden tables that several windows read and write. The
// controls keep the names the lesson gives them; these say what their indices mean.

// The lists of Wremena in the glossary window: one column of the task table each (row t
// is task t), the plan points' viewing times, and the task types viewer's two lists.
namespace task_table {
enum Column {
    HintDelay = 0,    // seconds before a task's hint shows
    Seconds = 1,      // a task's time
    ViewingTimes = 2, // row k: the viewing time of plan point k
    LevelsView = 3,   // the viewer's list of levels
    Level = 4,        // a task's level, 1..3
    KindsView = 5,    // the viewer's list of kinds
    Kind = 6,         // the kind of a task's solution
};
} // namespace task_table

// The lesson window's choice list List_Ve(1): what the student last chose.
namespace choice_list {
enum Row {
    Term = 1,         // the glossary term's position
    RunningTask = 2,  // the task list's position of the running task
    LeftSeconds = 3,  // the running task's seconds left when the window was left
    FocusSize = 4,    // the focus view's chosen font size
    FocusSizeRow = 5, // its row in the size list
};
} // namespace choice_list

// The picture window's number lists Spi_GR: row 0 of each is what it holds.
namespace number_lists {
enum List {
    LessonCode = 2,   // the lesson's code, which names its files
    FirstPicture = 3, // the picture shown with the first plan point
};
} // namespace number_lists

// The lesson window's identity list List_Ve(3): what the configuration says of itself.
namespace identity_list {
enum Row {
    Name = 1,    // the name field of the configuration
    Version = 3, // the lesson's version × 100
    Date = 10,   // the lesson's date
};
} // namespace identity_list
