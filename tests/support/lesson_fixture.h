// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/program.h"
#include "platform/drive_type.h"
#include "tests/support/qt_printers.h"
#include "ui/message_box.h"

#include <QString>
#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

// Answers message boxes from a queue and records every box that was asked. With the
// queue empty a box is answered as the Enter key would: with its default button.
class ScriptedMessages {
  public:
    ScriptedMessages();
    ~ScriptedMessages();

    void answer(message_box::Answer next) { m_answers.push_back(next); }
    // Once the queue is empty, every box gets this answer instead of its default.
    void alwaysAnswer(message_box::Answer answer) { m_always = answer; }
    const std::vector<message_box::Request>& asked() const { return m_asked; }
    void forget() { m_asked.clear(); }

    static message_box::Answer defaultAnswer(const message_box::Request& request);

  private:
    std::deque<message_box::Answer> m_answers;
    std::optional<message_box::Answer> m_always;
    std::vector<message_box::Request> m_asked;
};

// A fresh lesson folder as the current folder, on a fixed drive unless a test says
// otherwise, timers that only tests drive, scripted message boxes, and a program that
// creates its windows on first use.
class LessonFixture : public testing::Test {
  protected:
    LessonFixture();
    ~LessonFixture() override;

    QString folder() const { return m_dir.path(); }
    QString pathOf(const QString& name) const { return m_dir.filePath(name); }
    QByteArray readFile(const QString& name) const;
    void setDrive(DriveType type) { drive_type::overrideForCurrentFolder(type); }
    // Sets configuration switch k as a valid configuration would.
    void setSwitch(int k, bool on);

    ScriptedMessages messages;
    QTemporaryDir m_dir;
    QString m_previousFolder;
    Program program;
};
