// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "lessonstate.h"
#include "persistence/progresstesting.h"
#include "preferencestore.h"
#include "progresstracker.h"
#include "services.h"
#include "startup.h"
#include "support/testenvironment.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using namespace tavorin::test;

// Feeds a LessonState with page moves, key presses and released drags, and checks the page it
// reports, the signals it emits and what ends up in the preference store. Several tests are driven
// by data: the slot ending in _data fills the rows, and the slot of the same name runs once for
// each. The tests share one temporary folder and a running learner number, from which init() gives
// every run a preference file of its own. Counts read back from the store therefore belong to the
// run that reads them.
class TestLessonState : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Never reset, so no two runs share a file: the first gets 1.conf, the second 2.conf.
    int m_learner = 0;

    // The tracker answers through a future. When finishes() returns false this gives -1, which no
    // test expects, so the comparison fails instead of result() blocking on an unfinished future.
    int completedCount()
    {
        const QFuture<int> count = tavorin::test::services().progress().getCompletedCount();
        return finishes(count) ? count.result() : -1;
    }

private slots:
    // Every test starts with a new learner, who has completed nothing.
    void init()
    {
        // Qt Test calls init() before every data row too, so a completion recorded by one row
        // cannot show up in the next.
        tavorin::test::restartStore(m_dir.filePath(QStringLiteral("%1.conf").arg(++m_learner)));
    }

    // Runs once after the last test, while m_dir still exists: the temporary folder goes only when
    // this object is destroyed.
    void cleanupTestCase() { tavorin::test::restartStore(); }

    // Pages count from zero, so the last of the five is page 4, the number the other tests use for
    // the end.
    void startsOnTheFirstPage()
    {
        LessonState state;
        QCOMPARE(state.currentPage(), 0);
        QCOMPARE(state.totalPages(), 5);
        QVERIFY(state.onFirstPage());
        QVERIFY(!state.onLastPage());
        QVERIFY(!state.showAnswer());
        QVERIFY(!state.completionRecorded());
    }

    // Page moves as the page view reports them, and how often the lesson is handed over.
    void completionOncePerVisit_data()
    {
        QTest::addColumn<QList<int>>("pages");
        // Serves both as the number of signals and as the number of completed lessons afterwards.
        // The two agree because a run visits a single lesson and starts from none completed.
        QTest::addColumn<int>("recordings");
        QTest::newRow("step by step to the end") << QList<int>{1, 2, 3, 4} << 1;
        QTest::newRow("straight to the end") << QList<int>{4} << 1;
        // Page 4 is reported twice, but the second arrival finds the completion already recorded,
        // so one signal is expected, not two.
        QTest::newRow("end, back, end again") << QList<int>{1, 2, 3, 4, 3, 4} << 1;
        QTest::newRow("end, back to the start, end") << QList<int>{4, 0, 4} << 1;
        QTest::newRow("never at the end") << QList<int>{1, 2, 3, 2, 1, 0} << 0;
    }
    void completionOncePerVisit()
    {
        QFETCH(QList<int>, pages);
        QFETCH(int, recordings);
        QCOMPARE(completedCount(), 0);
        LessonState state;
        // Set before any page moves, as reaching the last page is what hands the key over. The
        // preference checked below ends in this same key.
        state.setLessonKey(QStringLiteral("binary_to_decimal"));
        // The spy only sees signals emitted after it is made, so it has to come before the moves.
        QSignalSpy spy(&state, &LessonState::lessonCompleted);
        for (const int page : pages)
            state.pageChanged(page);
        QCOMPARE(spy.count(), recordings);
        QCOMPARE(state.completionRecorded(), recordings > 0);
        QCOMPARE(state.currentPage(), pages.last());
        QCOMPARE(completedCount(), recordings);
        // A lesson not completed must leave no preference at all: the expected value is then an
        // empty optional, not a stored false.
        QCOMPARE(tavorin::test::currentStore().boolValue(
                     QStringLiteral("learning_completed_binary_to_decimal")),
                 recordings > 0 ? std::optional<bool>(true) : std::nullopt);
    }

    // A new visit is a new state: it records again, which the tracker takes in its stride.
    void everyVisitRecordsAgain()
    {
        // The state is destroyed at the end of each round, so the second one knows nothing of the
        // first and emits its own signal.
        for (int visit = 0; visit < 2; ++visit) {
            LessonState state;
            state.setLessonKey(QStringLiteral("decimal_to_binary"));
            QSignalSpy spy(&state, &LessonState::lessonCompleted);
            state.pageChanged(4);
            QCOMPARE(spy.count(), 1);
        }
        // Two recordings of one key count as one lesson: the tracker counts lessons, not visits.
        QCOMPARE(completedCount(), 1);
    }

    // It is the move away that hides the answer, so this is checked on page 3 already and not only
    // after coming back.
    void leavingTheLastPageHidesTheAnswer()
    {
        LessonState state;
        state.pageChanged(4);
        state.revealAnswer();
        QVERIFY(state.showAnswer());
        state.pageChanged(4); // reported again without moving: the answer stays
        QVERIFY(state.showAnswer());
        state.pageChanged(3);
        QVERIFY(!state.showAnswer());
        // Coming back does not restore the answer; it would have to be revealed again.
        state.pageChanged(4);
        QVERIFY(!state.showAnswer());
    }

    // Where a released drag settles, on pages 1000 wide. Offsets and speeds are positive
    // towards the next page.
    void pageAfterDrag_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<qreal>("offset");
        QTest::addColumn<qreal>("velocity");
        QTest::addColumn<int>("page");
        QTest::newRow("slow, a tenth on") << 2 << 100.0 << 0.0 << 2;
        QTest::newRow("slow, a tenth back") << 2 << -100.0 << 0.0 << 2;
        // Half a page is 500, so 499 stays. A speed of 300 is still slow here, while 400 in the
        // row "flick on" turns the page after only 60, so the limit for a flick lies between the
        // two.
        QTest::newRow("slow, just short of half") << 2 << 499.0 << 300.0 << 2;
        QTest::newRow("slow, just past half") << 2 << 501.0 << 0.0 << 3;
        QTest::newRow("slow, past half back") << 2 << -600.0 << -100.0 << 1;
        QTest::newRow("flick on") << 2 << 60.0 << 400.0 << 3;
        QTest::newRow("flick back") << 2 << -60.0 << -3000.0 << 1;
        // However far and fast the drag, it turns one page at most: 2 becomes 3, not 4.
        QTest::newRow("long fast flick") << 2 << 950.0 << 20000.0 << 3;
        // A flick against the drag cancels it. The 700 alone would settle on page 3, but the speed
        // back towards page 1 leaves it on page 2.
        QTest::newRow("dragged on, flicked back") << 2 << 700.0 << -1000.0 << 2;
        QTest::newRow("dragged back, flicked on") << 2 << -300.0 << 1000.0 << 2;
        // The result stays within 0 to 4: a flick back from page 0 gives 0, and one on from page 4
        // gives 4.
        QTest::newRow("flick back on the first page") << 0 << 0.0 << -5000.0 << 0;
        QTest::newRow("flick on from the last page") << 4 << 0.0 << 5000.0 << 4;
        QTest::newRow("past half from the last page") << 4 << 800.0 << 0.0 << 4;
    }
    void pageAfterDrag()
    {
        QFETCH(int, from);
        QFETCH(qreal, offset);
        QFETCH(qreal, velocity);
        QFETCH(int, page);
        // Called on the class, without a LessonState, so no page has to be reported first: the
        // starting page is an argument.
        QCOMPARE(LessonState::pageAfterDrag(from, offset, 1000, velocity), page);
    }

    // Every way of turning a page, on the page it starts from, in both directions of writing:
    // the page the screen is asked to turn to (-1 for none), or the drill.
    void turns_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<std::function<void(LessonState &)>>("action");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("practice");
        using Action = std::function<void(LessonState &)>;
        // The rows are built before the state under test exists, so an action captures nothing and
        // gets the state when turns() runs it.
        const Action next = [](LessonState &s) { s.next(); };
        const Action back = [](LessonState &s) { s.previous(); };
        const Action left = [](LessonState &s) { s.arrowPressed(Qt::Key_Left); };
        const Action right = [](LessonState &s) { s.arrowPressed(Qt::Key_Right); };
        const Action up = [](LessonState &s) { s.arrowPressed(Qt::Key_Up); };
        // Pages 1000 wide, dragged 600 towards the next page, slowly; flicked the other way.
        const Action dragOn = [](LessonState &s) { s.dragReleased(2, 2.6, 1000, 0); };
        // The position 2.05 is 50 past page 2. Written left to right, -900 points back towards
        // page 1 and cancels the drag, leaving page 2; written right to left, the same speed
        // points on and gives page 3.
        const Action flickLeftwards = [](LessonState &s) { s.dragReleased(2, 2.05, 1000, -900); };
        QTest::newRow("next") << 1 << false << next << 2 << false;
        // On the last page next() asks for the drill instead of a page. The arrow rows further
        // down expect neither there, so only next() leads on to the drill.
        QTest::newRow("next on the last page") << 4 << false << next << -1 << true;
        QTest::newRow("back") << 3 << false << back << 2 << false;
        QTest::newRow("back on the first page") << 0 << false << back << -1 << false;
        QTest::newRow("right arrow") << 1 << false << right << 2 << false;
        QTest::newRow("left arrow") << 1 << false << left << 0 << false;
        QTest::newRow("right arrow, right to left") << 1 << true << right << 0 << false;
        QTest::newRow("left arrow, right to left") << 1 << true << left << 2 << false;
        QTest::newRow("right arrow on the last page") << 4 << false << right << -1 << false;
        QTest::newRow("left arrow on the last page, right to left")
            << 4 << true << left << -1 << false;
        QTest::newRow("left arrow on the first page") << 0 << false << left << -1 << false;
        QTest::newRow("up arrow") << 2 << false << up << -1 << false;
        QTest::newRow("dragged past half") << 2 << false << dragOn << 3 << false;
        // Only the speed depends on the direction of writing. The position already counts in
        // pages, so 2.6 is 600 towards page 3 either way.
        QTest::newRow("dragged past half, right to left") << 2 << true << dragOn << 3 << false;
        // Settling where the drag began still expects a request, for page 2 itself, unlike the
        // rows with -1, where no signal may come.
        QTest::newRow("flicked leftwards") << 2 << false << flickLeftwards << 2 << false;
        QTest::newRow("flicked leftwards, right to left")
            << 2 << true << flickLeftwards << 3 << false;
    }
    void turns()
    {
        QFETCH(int, from);
        QFETCH(bool, rightToLeft);
        QFETCH(std::function<void(LessonState &)>, action);
        QFETCH(int, page);
        QFETCH(bool, practice);
        LessonState state;
        state.setRightToLeft(rightToLeft);
        state.pageChanged(from);
        // Made after the starting page is reported, so the spies count only what the action
        // causes.
        QSignalSpy turned(&state, &LessonState::turnRequested);
        QSignalSpy practised(&state, &LessonState::practiceRequested);
        action(state);
        QCOMPARE(turned.count(), page < 0 ? 0 : 1);
        // The count is checked first, as QCOMPARE leaves the test when it fails; first() is thus
        // never called on an empty spy.
        if (page >= 0)
            QCOMPARE(turned.first().first().toInt(), page);
        QCOMPARE(practised.count(), practice ? 1 : 0);
        // The page on show waits for the pages to arrive.
        QCOMPARE(state.currentPage(), from);
    }

    void pageFor_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("page");
        for (int index = 0; index < 5; ++index)
            QTest::addRow("%d", index) << index << index;
        // An index outside 0 to 4 gives the first page, not the nearest one: 5 becomes 0, not 4.
        QTest::newRow("-1") << -1 << 0;
        QTest::newRow("5") << 5 << 0;
        QTest::newRow("99") << 99 << 0;
    }
    void pageFor()
    {
        QFETCH(int, index);
        QFETCH(int, page);
        QCOMPARE(LessonState::pageFor(index), page);
    }
};

// The class has Q_OBJECT in a source file, so its moc output is included at the end, after the
// full declaration it needs.
TAVORIN_TEST_MAIN(TestLessonState)

#include "tst_lessonstate.moc"
