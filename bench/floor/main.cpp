// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

// The toolkit floor: loads Main.qml and prints "first frame N ms" (since main() began) on standard
// error when the window's first frame has been presented; with FLOOR_QUIT set it then ends.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>

int main(int argc, char *argv[])
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/Floor/Main.qml")));
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return EXIT_FAILURE;
    const bool quit = qEnvironmentVariableIsSet("FLOOR_QUIT");
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &app,
        [&] {
            std::fprintf(stderr, "first frame %lld ms\n",
                         static_cast<long long>(sinceMain.elapsed()));
            if (quit)
                QTimer::singleShot(0, &app, &QGuiApplication::quit);
        },
        Qt::SingleShotConnection);
    return QGuiApplication::exec();
}
