// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

// The history screens' tests run in the real QML module like every screen test, with one more
// singleton, ProgressFixture (import TavorinTesting), to set the progress they start from.
#include "progressfixture.h"
#include "startup.h"
#include "support/testenvironment.h"

#include <QQmlEngine>
#include <QtQuickTest>
#include <memory>

class HistoryScreenSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        tavorin::configureApplication();
        tavorin::test::prepareScreenTests();
        m_services = std::make_unique<tavorin::test::TestServices>();
        qmlRegisterSingletonInstance("TavorinTesting", 1, 0, "ProgressFixture", &m_fixture);
    }
    void qmlEngineAvailable(QQmlEngine *engine) { tavorin::prepareEngine(*engine); }
    // Before the application goes: the store's last save lands while Qt is still there.
    void cleanupTestCase() { m_services.reset(); }

private:
    std::unique_ptr<tavorin::test::TestServices> m_services;
    ProgressFixture m_fixture;
};

int main(int argc, char **argv)
{
    tavorin::test::prepareEnvironment();
    QTEST_SET_MAIN_SOURCE_PATH
    HistoryScreenSetup setup;
    return quick_test_main_with_setup(argc, argv, "history screens", nullptr, &setup);
}

#include "historyscreens.moc"
