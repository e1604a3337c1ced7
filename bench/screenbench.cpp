// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

// How quickly each screen of Tavorin comes up and how quiet it is afterwards, in the real app
// window (offscreen, the renderer the app picks):
//   tavorin-screenbench [runs] [route...]     (default 20 runs, every route)
// For every route: push to first frame, wall and GUI-thread CPU time (the software renderer
// draws on that thread too), medians over the runs; frames rendered in the 3 s after the push,
// and frames later than 200 ms after the screen settled (its transition over and its first frame
// shown). Page turns in the lessons, tab switches in the chart, and a resize to 1920 x 1080 on
// every screen (in the first five runs), measured the same way. Resident memory after start, after
// visiting every screen once, and at the end.
//
// Under callgrind (bench/screens.sh --instructions) every measured step is collected on its own
// and dumped under its name, for instruction counts that do not depend on the machine's load.
#include "preferencestore.h"
#include "services.h"
#include "startup.h"
#include "support/testenvironment.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMap>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS_AT(name) Q_UNUSED(name)
#endif

namespace {

const QSize kStartSize(1280, 720);
const QSize kLargeSize(1920, 1080);
constexpr int kIdleAfterMs = 200; // "settled" plus this much, and no frame should follow
constexpr int kIdleWindowMs = 1000;
constexpr int kResizeRuns = 5; // each resize waits for the screen to settle twice: slow

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double residentMiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void spin(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Samples
{
    std::vector<double> wallMs;
    std::vector<double> cpuMs;
};

struct Quiet
{
    std::vector<double> framesIn3s;
    std::vector<double> idleFrames;
    std::vector<double> idleAfterResize;
};

class Bench
{
public:
    Bench(QQuickWindow *window, int runs) : m_window(window), m_runs(runs)
    {
        m_navigator = window->findChild<QQuickItem *>(QStringLiteral("navigator"));
        m_clock.start();
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [this] { onFrame(); });
    }

    bool ready() const { return m_navigator != nullptr; }

    void run(const QStringList &routes)
    {
        settle();
        m_residentAtStart = residentMiB();
        for (const QString &route : routes) {
            open(route, false);
            close();
        }
        openHistoryReader(false);
        m_residentAfterVisits = residentMiB();

        for (int run = 0; run < m_runs; ++run) {
            for (const QString &route : routes) {
                open(route, run == 0);
                if (route.startsWith(QLatin1String("learning")) && route != "learning")
                    turnPages(route);
                if (route == QLatin1String("chart"))
                    switchTabs();
                close();
            }
            openHistoryReader(run == 0);
            if (run < kResizeRuns)
                resizeEach(routes, run);
        }
        m_residentAtEnd = residentMiB();
        report();
    }

private:
    // The current screen, and a named item on it.
    QQuickItem *screen() const
    {
        return m_navigator->property("currentItem").value<QQuickItem *>();
    }
    QObject *onScreen(const QString &name) const { return tavorin::test::findItem(screen(), name); }
    bool busy() const { return m_navigator->property("busy").toBool(); }

    void onFrame()
    {
        const double now = elapsedMs();
        m_frames.push_back(now);
        if (!m_measuring)
            return;
        m_measuring = false;
        CALLGRIND_TOGGLE_COLLECT;
        CALLGRIND_DUMP_STATS_AT(m_step.constData());
        m_steps[m_step].wallMs.push_back(now - m_stepStart);
        m_steps[m_step].cpuMs.push_back(threadCpuMs() - m_stepCpu);
        m_firstFrame = now;
    }

    double elapsedMs() const { return double(m_clock.nsecsElapsed()) / 1e6; }

    // Does the action and waits for the first frame after it.
    void measure(const QByteArray &step, const std::function<void()> &action)
    {
        m_step = step;
        m_measuring = true;
        m_stepStart = elapsedMs();
        m_stepCpu = threadCpuMs();
        CALLGRIND_TOGGLE_COLLECT;
        action();
        QElapsedTimer timeout;
        timeout.start();
        while (m_measuring && timeout.elapsed() < 10000)
            spin(1);
        if (m_measuring) {
            m_measuring = false;
            CALLGRIND_TOGGLE_COLLECT;
            std::fprintf(stderr, "no frame after %s\n", step.constData());
        }
    }

    int framesBetween(double from, double to) const
    {
        return int(std::count_if(m_frames.begin(), m_frames.end(),
                                 [&](double t) { return t > from && t <= to; }));
    }

    // Waits until the transition is over and no frame has come for a while (at most 4 s).
    void settle()
    {
        QElapsedTimer timeout;
        timeout.start();
        while (timeout.elapsed() < 4000) {
            spin(10);
            const double last = m_frames.empty() ? 0 : m_frames.back();
            if (!busy() && elapsedMs() - last > 250)
                return;
        }
    }

    // After a push: frames in the first 3 s, and frames from 200 ms after it settled.
    void watchQuiet(const QString &route, double start)
    {
        while (busy() && elapsedMs() - start < 3000)
            spin(5);
        const double settled = std::max(elapsedMs(), m_firstFrame);
        const double end = std::max(start + 3000, settled + kIdleAfterMs + kIdleWindowMs);
        spin(int(end - elapsedMs()) + 1);
        m_quiet[route].framesIn3s.push_back(framesBetween(start, start + 3000));
        m_quiet[route].idleFrames.push_back(
            framesBetween(settled + kIdleAfterMs, settled + kIdleAfterMs + kIdleWindowMs));
    }

    void open(const QString &route, bool watch)
    {
        const double start = elapsedMs();
        measure("push " + route.toUtf8(), [&] {
            QMetaObject::invokeMethod(m_navigator, "pushNamed", Q_ARG(QString, route));
        });
        if (watch)
            watchQuiet(route, start);
        settle();
    }

    void close()
    {
        QMetaObject::invokeMethod(m_navigator, "popScreen", Q_ARG(QQuickItem *, screen()));
        settle();
    }

    void click(const QString &name)
    {
        if (QObject *button = onScreen(name))
            QMetaObject::invokeMethod(button, "clicked");
        else
            std::fprintf(stderr, "no %s on the screen\n", qPrintable(name));
    }

    void openHistoryReader(bool watch)
    {
        open(QStringLiteral("history"), false);
        const double start = elapsedMs();
        measure("push history reader", [&] { click(QStringLiteral("sectionCard1")); });
        if (watch)
            watchQuiet(QStringLiteral("history reader"), start);
        settle();
        close();
        close();
    }

    void turnPages(const QString &route)
    {
        for (int page = 1; page < 5; ++page) {
            measure("turn " + route.toUtf8(), [&] { click(QStringLiteral("nextButton")); });
            settle();
        }
    }

    void switchTabs()
    {
        QObject *tabs = onScreen(QStringLiteral("chartTabBar"));
        for (int tab : {1, 2, 3, 0}) {
            measure("tab chart", [&] { tabs->setProperty("currentIndex", tab); });
            settle();
        }
    }

    void resizeEach(const QStringList &routes, int run)
    {
        for (const QString &route : QStringList{QStringLiteral("home")} + routes) {
            if (route != QLatin1String("home"))
                open(route, false);
            measure("resize " + route.toUtf8(), [&] { m_window->resize(kLargeSize); });
            if (run == 0) {
                const double quietFrom = m_firstFrame + kIdleAfterMs;
                spin(int(quietFrom + kIdleWindowMs - elapsedMs()) + 1);
                m_quiet[route].idleAfterResize.push_back(
                    framesBetween(quietFrom, quietFrom + kIdleWindowMs));
            }
            settle();
            m_window->resize(kStartSize);
            settle();
            if (route != QLatin1String("home"))
                close();
        }
    }

    void report() const
    {
        std::printf("%-34s %9s %9s %5s\n", "step (to the first frame)", "wall ms", "cpu ms", "n");
        for (auto it = m_steps.cbegin(); it != m_steps.cend(); ++it) {
            std::printf("%-34s %9.1f %9.1f %5zu\n", it.key().constData(), median(it.value().wallMs),
                        median(it.value().cpuMs), it.value().wallMs.size());
        }
        std::printf("\n%-34s %9s %9s %9s\n", "frames (first run)", "in 3 s", "idle", "resized");
        for (auto it = m_quiet.cbegin(); it != m_quiet.cend(); ++it) {
            std::printf("%-34s %9.0f %9.0f %9.0f\n", qPrintable(it.key()),
                        median(it.value().framesIn3s), median(it.value().idleFrames),
                        median(it.value().idleAfterResize));
        }
        std::printf("\n(idle: frames from 200 ms to 1.2 s after the screen settled; resized: the "
                    "same after a resize to 1920 x 1080)\n");
        std::printf("\nresident memory MiB: after start %.1f, after visiting every screen %.1f, "
                    "at the end %.1f\n",
                    m_residentAtStart, m_residentAfterVisits, m_residentAtEnd);
        std::fflush(stdout);
    }

    QQuickWindow *m_window;
    QQuickItem *m_navigator = nullptr;
    int m_runs;
    QElapsedTimer m_clock;
    std::vector<double> m_frames;
    bool m_measuring = false;
    QByteArray m_step;
    double m_stepStart = 0;
    double m_stepCpu = 0;
    double m_firstFrame = 0;
    QMap<QByteArray, Samples> m_steps;
    QMap<QString, Quiet> m_quiet;
    double m_residentAtStart = 0;
    double m_residentAfterVisits = 0;
    double m_residentAtEnd = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    tavorin::prepareGraphics();
    QGuiApplication app(argc, argv);
    tavorin::configureApplication();
    PreferenceStore store;
    tavorin::Services services(store);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

    QQmlApplicationEngine engine;
    const tavorin::test::MainWindow opened = tavorin::test::openMainWindow(engine, kStartSize);
    if (!opened)
        return EXIT_FAILURE;

    Bench bench(opened.window, runs);
    if (!bench.ready())
        return EXIT_FAILURE;
    QStringList routes{
        QStringLiteral("learning"),
        QStringLiteral("practice"),
        QStringLiteral("history"),
        QStringLiteral("chart"),
        QStringLiteral("learning_binary_to_decimal"),
        QStringLiteral("learning_decimal_to_binary"),
        QStringLiteral("learning_text_to_binary"),
        QStringLiteral("learning_binary_to_text"),
        QStringLiteral("practice_binary_to_decimal"),
        QStringLiteral("practice_decimal_to_binary"),
        QStringLiteral("practice_text_to_binary"),
        QStringLiteral("practice_binary_to_text"),
    };
    if (argc > 2) // only the routes named after the runs
        routes = app.arguments().mid(2);
    bench.run(routes);
    return EXIT_SUCCESS;
}
