// SPDX-License-Identifier: GPL-3.0-or-later
// What the tasks window costs while a student works: one tick of the task countdown and
// one task choice. Run under callgrind (-callgrind) for instruction counts.
#include "app/program.h"
#include "appearance/vesno_glos.h"
#include "appearance/vesno_zad.h"
#include "content/lesson_facts.h"
#include "lesson_window/vesno.h"
#include "platform/whole_file.h"
#include "settings/configuration_encoding.h"
#include "tasks_window/vesno_n.h"
#include "ui/message_box.h"
#include "ui/timer.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <memory>

class TasksWindowBench : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void countingTick();
    void tickThatShowsANewSecond();
    void taskChoice();

  private:
    Vesno_n& tasks() { return m_program->vesno_n(); }

    QTemporaryDir m_dir;
    QString m_previousFolder;
    std::unique_ptr<Program> m_program;
};

void TasksWindowBench::initTestCase() {
    m_previousFolder = QDir::currentPath();
    QDir::setCurrent(m_dir.path());
    Timer::setClockRunning(false);
    message_box::setHandler([](const message_box::Request&) { return message_box::Answer::Yes; });

    const LessonFacts lesson = builtInLesson();
    const std::optional<QByteArray> file = encodeConfiguration(lesson, defaultRequest(lesson));
    QVERIFY(file);
    QVERIFY(saveWholeFile(lesson.code + QStringLiteral(".VFG"), *file).isEmpty());

    m_program = std::make_unique<Program>();
    m_program->vesno();
    // Task 1, of level 3, counts for a year, its hint never due: however many ticks the
    // benchmark takes, every one is a counting tick.
    Vesno_Glos& glos = m_program->vesno_glos();
    glos.Wremena[4].setList(1, QStringLiteral("3"));
    glos.Wremena[1].setList(1, QStringLiteral("30000"));
    glos.Wremena[0].setList(1, QStringLiteral("29000"));
    // Task 3 gets 50 rows: a hint, the empty scrambled hint, 20 condition rows and
    // 28 solution rows.
    QStringList rows = {QStringLiteral("Подсказка към задачата."), QString()};
    for (int i = 2; i < 50; ++i)
        rows << QStringLiteral("Ред %1 от текста на задачата, колкото един ред код.").arg(i);
    Vesno_Zad& zad = m_program->vesno_zad();
    zad.Uslowie_L[3].setItems(rows);
    zad.Redowe_L[1].setList(3, QStringLiteral("2"));
    zad.Redowe_L[2].setList(3, QStringLiteral("22"));

    m_program->vesno().mnu_Wyprosi_Click();
    QVERIFY(tasks().isVisible());
    QCOMPARE(tasks().currentTask(), 1);
    // The configuration is read; callgrind's figures are collected from the first folder.
    QDir::setCurrent(m_previousFolder);
}

void TasksWindowBench::cleanupTestCase() {
    m_program.reset();
    message_box::setHandler({});
}

void TasksWindowBench::countingTick() {
    Vesno_n& window = tasks();
    window.Timer_n.tick();
    const double before = window.remainingTime();
    QBENCHMARK { window.Timer_n.tick(); }
    QVERIFY(window.remainingTime() < before);
    QVERIFY(!window.Text_Vn[0].locked());
    QVERIFY(window.Text_Vn[4].isEmpty());
}

void TasksWindowBench::tickThatShowsANewSecond() {
    Vesno_n& window = tasks();
    // Up to the tick whose tenth crosses a whole second (under callgrind, the one measured).
    while (std::floor(window.remainingTime() - 0.1) == std::floor(window.remainingTime()))
        window.Timer_n.tick();
    const QString before = window.Chasownik_Label[0].caption();
    QBENCHMARK { window.Timer_n.tick(); }
    QVERIFY(window.Chasownik_Label[0].caption() != before);
}

void TasksWindowBench::taskChoice() {
    Vesno_n& window = tasks();
    window.List_Vn[1].setListIndex(2);
    QCOMPARE(window.currentTask(), 3);
    QBENCHMARK {
        // The student clicks the shown task: no question, the whole task is shown anew.
        window.List_Vn_Click(1);
    }
    QCOMPARE(window.Text_Vn[2].text().count(QStringLiteral("\r\n")), 20);
}

QTEST_MAIN(TasksWindowBench)
#include "tasks_window_bench.moc"
