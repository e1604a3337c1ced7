// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

// Starts Tavorin as its main() does, completes the lesson named by the first argument as the
// lesson's last page does, and closes the window at once, as a learner who quits right away.
// Prints how long quitting took, in milliseconds. The environment says where the progress is.
#include "preferencestore.h"
#include "progresstracker.h"
#include "services.h"
#include "startup.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QTimer>
#include <QWindow>
#include <cstdio>

int main(int argc, char *argv[])
{
    tavorin::prepareGraphics();
    QGuiApplication app(argc, argv);
    tavorin::configureApplication();
    PreferenceStore store;
    tavorin::Services services(store);
    QQmlApplicationEngine engine;
    if (argc < 2 || !tavorin::loadMainWindow(engine))
        return EXIT_FAILURE;
    auto *window = qobject_cast<QWindow *>(engine.rootObjects().constFirst());

    services.progress().completeLesson(QString::fromLocal8Bit(argv[1]));
    QElapsedTimer quitting;
    QTimer::singleShot(0, window, [&] {
        quitting.start();
        window->close();
    });
    const int code = QGuiApplication::exec();
    std::printf("%lld\n", quitting.elapsed());
    return code;
}
