// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "startup.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char *argv[])
{
    tavorin::prepareGraphics();
    QGuiApplication app(argc, argv);
    tavorin::configureApplication();

    QQmlApplicationEngine engine;
    if (!tavorin::loadMainWindow(engine))
        return EXIT_FAILURE;
    return QGuiApplication::exec();
}
