// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "commandline.h"
#include "preferencestore.h"
#include "services.h"
#include "startup.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <cstdio>

int main(int argc, char *argv[])
{
    // Answered before the application object exists, which needs a display: --help and
    // --version work over SSH too.
    const tavorin::CommandLineOutcome commandLine =
        tavorin::readCommandLine(tavorin::argumentsOf(argc, argv));
    if (!commandLine.start) {
        std::fputs(commandLine.output.toLocal8Bit().constData(), stdout);
        std::fputs(commandLine.error.toLocal8Bit().constData(), stderr);
        return commandLine.exitCode;
    }

    tavorin::prepareGraphics();
    QGuiApplication app(argc, argv);
    tavorin::configureApplication();
    // The learner's own preference file, and what Tavorin keeps in it and shows of it; they go
    // after the window, and the store's last save lands on the way out.
    PreferenceStore store;
    tavorin::Services services(store);

    QQmlApplicationEngine engine;
    if (!tavorin::loadMainWindow(engine))
        return EXIT_FAILURE;
    return QGuiApplication::exec();
}
