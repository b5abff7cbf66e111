// SPDX-License-Identifier: GPL-3.0-or-later
// What the lesson window does most often: a timer tick while a point runs, a tick that
// only empties the clipboard, and a resize of the window.
#include "app/program.h"
#include "lesson_window/vesno.h"
#include "tasks_window/vesno_n.h"
#include "ui/message_box.h"
#include "ui/timer.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <memory>

// Counts the requests to lay a window out again.
class LayoutRequests : public QObject {
  public:
    int count = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::LayoutRequest)
            ++count;
        return QObject::eventFilter(watched, event);
    }
};

class LessonWindowBench : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void countingTick();
    void clipboardOnlyTick();
    void resizeLessonWindow();

  private:
    // Ticks until the next tick is the n-th of its second (1..10).
    void tickUntilNextIs(int n);

    QTemporaryDir m_folder;
    QString m_previousFolder;
    std::unique_ptr<Program> m_program;
    Vesno* m_window = nullptr;
};

namespace {
// The off-screen platform says at every resize of a window that it cannot pass size hints on.
QtMessageHandler defaultHandler = nullptr;
void quietAboutSizeHints(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!text.contains(QLatin1String("propagateSizeHints")))
        defaultHandler(type, context, text);
}
} // namespace

void LessonWindowBench::initTestCase() {
    defaultHandler = qInstallMessageHandler(quietAboutSizeHints);
}

void LessonWindowBench::init() {
    // A lesson folder without a configuration: its message is answered at once, the
    // switches that matter here are turned on by hand, and only the benchmark ticks.
    m_previousFolder = QDir::currentPath();
    QDir::setCurrent(m_folder.path());
    message_box::setHandler([](const message_box::Request&) { return message_box::Answer::Ok; });
    Timer::setClockRunning(false);
    m_program = std::make_unique<Program>();
    m_window = &m_program->vesno();
    // Callgrind writes its figures into the current folder, where QtTest looks for them.
    QDir::setCurrent(m_previousFolder);
    ListBox& switches = m_program->vesno_n().List_Vn[4];
    for (int k : {10, 13, 17, 19})
        switches.setList(k, QStringLiteral("1"));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void LessonWindowBench::cleanup() {
    m_program.reset();
    m_window = nullptr;
    message_box::setHandler({});
}

void LessonWindowBench::tickUntilNextIs(int n) {
    while ((m_window->tickCount() + 1) % 10 != n % 10)
        m_window->Timer1.tick();
}

void LessonWindowBench::countingTick() {
    m_window->List_Ve[0].setListIndex(0);
    // Two counted seconds first, so that the measured one finds the ribbon shown.
    for (int i = 0; i < 2; ++i) {
        tickUntilNextIs(10);
        m_window->Timer1.tick();
    }
    tickUntilNextIs(10);
    QCoreApplication::processEvents();
    const qint16 before = m_window->pointTime(1);
    LayoutRequests requests;
    m_window->installEventFilter(&requests);
    m_window->surface()->installEventFilter(&requests);
    QBENCHMARK_ONCE { m_window->Timer1.tick(); }
    QCOMPARE(m_window->pointTime(1), before - 1);
    // The ribbon's shapes are moved, the window is not laid out again.
    QCoreApplication::processEvents();
    QCOMPARE(requests.count, 0);
}

void LessonWindowBench::clipboardOnlyTick() {
    m_window->List_Ve[0].setListIndex(0);
    tickUntilNextIs(10);
    m_window->Timer1.tick();
    const qint16 before = m_window->pointTime(1);
    QBENCHMARK_ONCE { m_window->Timer1.tick(); }
    QCOMPARE(m_window->pointTime(1), before);
}

void LessonWindowBench::resizeLessonWindow() {
    // Each round lays the 21 captured controls of both windows out at a new size.
    bool larger = false;
    QBENCHMARK {
        larger = !larger;
        m_window->setInnerSize(larger ? 15840 : 11880, larger ? 10920 : 8190);
    }
    QVERIFY(m_window->Text_Ve[1].left() == 2460 || m_window->Text_Ve[1].left() == 1845);
}

QTEST_MAIN(LessonWindowBench)
#include "lesson_window_bench.moc"
