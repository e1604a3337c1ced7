// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

// Renders a screen of Tavorin to a PNG:
//   tavorin-shot <route> <width> <height> <out.png> [script] [--settle ms] [--complete lesson]...
//                [--save-fails] [--progress-locked] [--progress-too-large]
// (QT_SCALE_FACTOR=2 in the environment renders at a device pixel ratio of 2.)
// Each --complete marks a lesson ("binary_to_decimal", ...) as completed before the route opens.
// --save-fails puts a file where the progress folder goes, so every save fails; --progress-locked
// holds the progress file's lock, as another program would, so loads and saves wait.
// --progress-too-large puts a progress file one byte over what Tavorin reads, which it sets aside.
// The script, if given, is evaluated with the pushed screen as `this` (and its properties in
// scope) before the picture is taken, e.g. "navigator.currentItem" or a call that turns a page.
// It runs offscreen with a throw-away preference folder, never the user's own.
#include "filereplace.h"
#include "language.h"
#include "progresstracker.h"
#include "services.h"
#include "startup.h"
#include "support/testenvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QLockFile>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <cstdio>

namespace {

void settle(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QTest::qWait(20);
}

QVariant evaluate(QObject *scope, const QString &script)
{
    QQmlExpression expression(qmlContext(scope), scope, script);
    const QVariant result = expression.evaluate();
    if (expression.hasError()) {
        std::fprintf(stderr, "tavorin-shot: %s\n", qPrintable(expression.error().toString()));
        std::exit(2);
    }
    return result;
}

} // namespace

int main(int argc, char *argv[])
{
    tavorin::test::prepareEnvironment();
    QGuiApplication app(argc, argv);
    tavorin::configureApplication();
    tavorin::test::TestServices services;

    QStringList args = app.arguments().mid(1);
    const QString folder = tavorin::test::configFolder() + QStringLiteral("/Tavorin");
    QLockFile otherProgram(folder + QStringLiteral("/Tavorin.conf.lock"));
    if (args.removeAll(QStringLiteral("--progress-locked")) > 0 &&
        (!QDir().mkpath(folder) || !otherProgram.lock()))
        std::fprintf(stderr, "tavorin-shot: cannot hold the lock of the progress file\n");
    if (args.removeAll(QStringLiteral("--progress-too-large")) > 0) {
        // One byte more than Tavorin reads: set aside as the window opens, and told.
        QDir().mkpath(folder);
        QFile large(folder + QStringLiteral("/Tavorin.conf"));
        if (!large.open(QIODevice::WriteOnly) || !large.resize(preferencefile::kMaxFileSize + 1))
            std::fprintf(stderr, "tavorin-shot: cannot write a progress file too large to read\n");
    }
    if (args.removeAll(QStringLiteral("--save-fails")) > 0) {
        QFile blocker(folder);
        blocker.open(QIODevice::WriteOnly);
    }
    int settleMs = 900;
    for (int i = 0; i < args.size() - 1; ++i) {
        if (args[i] == QLatin1String("--settle")) {
            settleMs = args[i + 1].toInt();
            args.remove(i, 2);
            --i;
        } else if (args[i] == QLatin1String("--language")) {
            (&tavorin::test::services().language())->choose(args[i + 1]);
            args.remove(i, 2);
            --i;
        } else if (args[i] == QLatin1String("--complete")) {
            tavorin::test::services().progress().completeLesson(args[i + 1]);
            args.remove(i, 2);
            --i;
        }
    }
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: tavorin-shot <route> <width> <height> <out.png> [script] "
                             "[--settle ms] [--language code] [--complete lesson]... "
                             "[--save-fails] [--progress-too-large] "
                             "[--progress-locked]\n");
        return 2;
    }

    QQmlApplicationEngine engine;
    const tavorin::test::MainWindow opened =
        tavorin::test::openMainWindow(engine, {args[1].toInt(), args[2].toInt()});
    if (!opened)
        return 1;
    QQuickWindow *window = opened.window;
    QQuickItem *navigator = opened.navigator;
    settle(100);

    const QString route = args[0];
    if (route != QLatin1String("home"))
        evaluate(navigator, QStringLiteral("pushNamed(\"%1\")").arg(route));
    settle(settleMs);
    if (args.size() > 4) {
        auto *screen = navigator->property("currentItem").value<QQuickItem *>();
        evaluate(screen, args[4]);
        settle(settleMs);
    }

    const QImage image = window->grabWindow();
    if (!image.save(args[3])) {
        std::fprintf(stderr, "tavorin-shot: cannot write %s\n", qPrintable(args[3]));
        return 1;
    }
    return 0;
}
