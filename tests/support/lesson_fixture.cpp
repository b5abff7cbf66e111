// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/lesson_fixture.h"

#include "tasks_window/vesno_n.h"
#include "ui/timer.h"

#include <QDir>
#include <QFile>

// ScriptedMessages takes over the message box handler for its lifetime and clears it when
// destroyed. LessonFixture enters its temporary folder, stops the clock and fakes a fixed drive
// before Program is built, then restores the folder and drive in its destructor. The order of the
// members matters: messages, m_dir and m_previousFolder are all built before program.
ScriptedMessages::ScriptedMessages() {
    message_box::setHandler([this](const message_box::Request& request) {
        m_asked.push_back(request);
        // Every request is recorded, including those answered from the queue and those answered by
        // default.
        if (m_answers.empty())
            return m_always ? *m_always : defaultAnswer(request);
        const message_box::Answer next = m_answers.front();
        m_answers.pop_front();
        return next;
    });
}

ScriptedMessages::~ScriptedMessages() { message_box::setHandler({}); }

message_box::Answer ScriptedMessages::defaultAnswer(const message_box::Request& request) {
    if (request.style.buttons == message_box::Buttons::Ok)
        return message_box::Answer::Ok;
    // A YesNoCancel box with default button 2 answers Cancel, and default button 1 answers No. Any
    // other case gives Yes, including default 2 on a box of another kind.
    if (request.style.defaultButton == 2 &&
        request.style.buttons == message_box::Buttons::YesNoCancel)
        return message_box::Answer::Cancel;
    return request.style.defaultButton == 1 ? message_box::Answer::No : message_box::Answer::Yes;
}

namespace {
// Runs before the program member is built, so its windows see the test's folder.
QString enterFolder(const QTemporaryDir& dir) {
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    Timer::setClockRunning(false);
    drive_type::overrideForCurrentFolder(DriveType::Fixed);
    return previous;
}
} // namespace

// m_dir is declared before m_previousFolder, so the folder exists by the time enterFolder runs.
LessonFixture::LessonFixture() : m_previousFolder(enterFolder(m_dir)) {}

LessonFixture::~LessonFixture() {
    QDir::setCurrent(m_previousFolder);
    drive_type::overrideForCurrentFolder(std::nullopt);
}

QByteArray LessonFixture::readFile(const QString& name) const {
    QFile file(pathOf(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void LessonFixture::setSwitch(int k, bool on) {
    ListBox& switches = program.vesno_n().List_Vn[4];
    // Rows are indexed by k itself, so a list with k rows or fewer leaves the switch untouched.
    if (switches.listCount() <= k)
        return;
    switches.setList(k, on ? QStringLiteral("1") : QStringLiteral("0"));
}
