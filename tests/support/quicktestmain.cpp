// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "startup.h"
#include "support/testenvironment.h"

#include <QQmlEngine>
#include <QtQuickTest>
#include <memory>

// Screen tests run the real QML module in real (offscreen) windows.
class ScreenTestSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        tavorin::configureApplication();
        tavorin::test::prepareScreenTests();
        m_services = std::make_unique<tavorin::test::TestServices>();
    }
    void qmlEngineAvailable(QQmlEngine *engine) { tavorin::prepareEngine(*engine); }
    // Before the application goes: the store's last save lands while Qt is still there.
    void cleanupTestCase() { m_services.reset(); }

private:
    std::unique_ptr<tavorin::test::TestServices> m_services;
};

int main(int argc, char **argv)
{
    tavorin::test::prepareEnvironment();
    QTEST_SET_MAIN_SOURCE_PATH
    ScreenTestSetup setup;
    return quick_test_main_with_setup(argc, argv, "screens", nullptr, &setup);
}

#include "quicktestmain.moc"
