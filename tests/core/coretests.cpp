// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "coretests.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTest>

// Runs every test class of the core, in English as the app's source texts are, and fails if any
// failed. Arguments go to each class (e.g. -o for the log); a function name runs in every class
// that has it.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    int failed = 0;
    for (const tavorin::test::TestMaker &make : tavorin::test::coreTests()) {
        const std::unique_ptr<QObject> test = make();
        failed += QTest::qExec(test.get(), argc, argv) != 0 ? 1 : 0;
    }
    return failed == 0 ? 0 : 1;
}
