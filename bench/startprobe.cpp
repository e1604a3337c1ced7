// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

// Starts Tavorin the way main() does and ends the process as soon as the first frame of the
// main window has been presented, printing how long that took since the process started, and
// since main() began (the toolkit floor counts from there).
#include "preferencestore.h"
#include "services.h"
#include "startup.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

// Milliseconds since the kernel started this process (field 22 of /proc/self/stat).
double millisecondsSinceProcessStart()
{
    std::ifstream statFile("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(statFile)), std::istreambuf_iterator<char>());
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 22; ++i)
        fields >> field;
    const double ticks = double(sysconf(_SC_CLK_TCK));
    const double startSeconds = std::stod(field) / ticks;
    timespec boot{};
    clock_gettime(CLOCK_BOOTTIME, &boot);
    const double nowSeconds = double(boot.tv_sec) + double(boot.tv_nsec) / 1e9;
    return (nowSeconds - startSeconds) * 1000.0;
}

} // namespace

int main(int argc, char *argv[])
{
    static const double mainStart = millisecondsSinceProcessStart();
    tavorin::prepareGraphics();
    QGuiApplication app(argc, argv);
    tavorin::configureApplication();
    PreferenceStore store;
    tavorin::Services services(store);
    const bool phases = qEnvironmentVariableIsSet("TAVORIN_PROBE_PHASES");
    if (phases)
        std::fprintf(stderr, "application %.1f ms\n", millisecondsSinceProcessStart());

    QQmlApplicationEngine engine;
    if (!tavorin::loadMainWindow(engine))
        return EXIT_FAILURE;
    if (phases)
        std::fprintf(stderr, "window loaded %.1f ms\n", millisecondsSinceProcessStart());
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [] {
        const double now = millisecondsSinceProcessStart();
        std::printf("first frame after %.1f ms (%.1f ms since main)\n", now, now - mainStart);
        std::fflush(stdout);
        _exit(0); // skip teardown: only the way to the first frame is measured
    });
    return QGuiApplication::exec();
}
