// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

// Built with Qt's assertions on (see tests.cmake): a load answered to a state that is gone
// asserts there, and only drops the answer in the app's own build.
#include "drillstate.h"
#include "practicemenustate.h"
#include "preferencestore.h"
#include "services.h"

#include <QCoreApplication>
#include <QLockFile>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

static_assert(
#ifdef QT_NO_DEBUG
    false,
#else
    true,
#endif
    "this test needs Qt's assertions");

class TestLeavingWhileLoading : public QObject
{
    Q_OBJECT

private slots:
    // The learner opens a drill and the practice menu while another program holds the
    // progress file's lock, and leaves both, and Tavorin's services go, before the load comes.
    void leavesWhileTheLoadWaits()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Tavorin.conf"));
        QLockFile otherProgram(path + QStringLiteral(".lock"));
        QVERIFY(otherProgram.lock());
        PreferenceStore store(path);
        auto held = std::make_shared<QSemaphore>();
        preferencefile::LockPatience patience;
        patience.onHeld = [held] { held->release(); };
        store.setLockPatience(patience);

        auto services = std::make_unique<tavorin::Services>(store);
        services->language().restoreChoice();
        auto drill = std::make_unique<BinaryToDecimalDrillState>();
        auto menu = std::make_unique<PracticeMenuState>();
        QVERIFY(held->tryAcquire(1, 5000)); // the load waits for the lock
        drill.reset();
        menu.reset();
        services.reset();

        const QFuture<void> load = store.load();
        otherProgram.unlock();
        QVERIFY(QTest::qWaitFor([&load] { return load.isFinished(); }, 5000));
        // Whatever was answered to the states that went has run by now.
        QCoreApplication::processEvents();
    }
};

QTEST_GUILESS_MAIN(TestLeavingWhileLoading)
#include "tst_leavingwhileloading.moc"
