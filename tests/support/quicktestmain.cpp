// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "startup.h"
#include "support/testenvironment.h"

#include <QQmlEngine>
#include <QtQuickTest>

// Screen tests run the real QML module in real (offscreen) windows.
class ScreenTestSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        tavorin::configureApplication();
        tavorin::test::prepareScreenTests();
    }
    void qmlEngineAvailable(QQmlEngine *engine) { tavorin::prepareEngine(*engine); }
};

int main(int argc, char **argv)
{
    tavorin::test::prepareEnvironment();
    QTEST_SET_MAIN_SOURCE_PATH
    ScreenTestSetup setup;
    return quick_test_main_with_setup(argc, argv, "screens", nullptr, &setup);
}

#include "quicktestmain.moc"
