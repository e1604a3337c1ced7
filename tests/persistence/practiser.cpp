// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

// A Tavorin without a window, for the tests that run several on one preference file: it answers
// drills, chooses a language and resets the practice record as the app does, one save at a time,
// each waited for, and prints what the tests check.
//
//   tavorin-practiser <file> <command>...
//     answer <drill> <count> <verdicts>  answers count questions of the drill ("binary_to_text"),
//                                        the verdicts (R right, W wrong) taken in turn, then
//                                        prints "answered <drill> <record>" as the drill has it
//     language <code>                    chooses the language
//     reset                              resets the practice record
//     touch <file>                       creates the file: every save so far has landed
//     wait <file>                        waits for the file to be there
//     fault <n>                          the nth call on the folder of the next save fails; needs
//                                        the fault shim preloaded; prints "calls <count> <trace>"
//     print                              prints "record <drill> <record>" for each drill as
//                                        memory holds it, and "language <code>"
//
// A record prints as "<answered> <right> <streak> <best> <missed>", "-" for an empty list. A
// save prints "save failed: <why>" when it fails and, under a fault, "save landed" when it does.
// Log messages print as "log: <message>", and "quitting" comes before the store's last save.
#include "practiceprogress.h"
#include "preferencestore.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <cstdio>
#include <dlfcn.h>
#include <optional>

namespace {

// A barrier file that does not come within this long means another practiser failed.
constexpr int kBarrierPatienceMs = 60000;

void say(const QString &line)
{
    // One call per line, so that lines of the save thread's log never interleave with it.
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

void logLine(QtMsgType, const QMessageLogContext &, const QString &message)
{
    say(QStringLiteral("log: ") + message);
}

std::optional<Drill> drillNamed(const QString &name)
{
    for (const Drill drill : practice::kDrills) {
        if (practice::drillName(drill) == name)
            return drill;
    }
    return std::nullopt;
}

QString shown(const practice::Record &record)
{
    const QString missed = practice::writeMissed(record.missed);
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(record.answered)
        .arg(record.right)
        .arg(record.streak)
        .arg(record.best)
        .arg(missed.isEmpty() ? QStringLiteral("-") : missed);
}

// The store answers on this thread: blocking here would never let it.
void spinUntilFinished(const QFuture<void> &future)
{
    while (!future.isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

// The shim's controls, when it is preloaded.
struct FaultShim
{
    using Arm = void (*)(const char *, int);
    using Disarm = int (*)();
    using Trace = const char *(*)();

    Arm arm = reinterpret_cast<Arm>(::dlsym(RTLD_DEFAULT, "tavorin_faultshim_arm"));
    Disarm disarm = reinterpret_cast<Disarm>(::dlsym(RTLD_DEFAULT, "tavorin_faultshim_disarm"));
    Trace trace = reinterpret_cast<Trace>(::dlsym(RTLD_DEFAULT, "tavorin_faultshim_trace"));

    bool present() const { return arm && disarm && trace; }
};

class Practiser
{
public:
    Practiser(PreferenceStore &store, PracticeProgress &progress, const QString &folder)
        : m_store(store), m_progress(progress), m_folder(folder)
    {
    }

    // Runs the commands; false, having said why, at the first that cannot be run.
    bool run(QStringList commands)
    {
        if (!waited(m_progress.load(), QStringLiteral("load")))
            return false;
        while (!commands.isEmpty()) {
            const QString command = commands.takeFirst();
            const int arguments = argumentsOf(command);
            if (arguments < 0 || commands.size() < arguments) {
                say(QStringLiteral("bad command: ") + command);
                return false;
            }
            const QStringList given = commands.mid(0, arguments);
            commands.remove(0, arguments);
            if (!runOne(command, given))
                return false;
        }
        return true;
    }

private:
    static int argumentsOf(const QString &command)
    {
        if (command == u"answer")
            return 3;
        if (command == u"language" || command == u"touch" || command == u"wait" ||
            command == u"fault")
            return 1;
        if (command == u"reset" || command == u"print")
            return 0;
        return -1;
    }

    bool runOne(const QString &command, const QStringList &given)
    {
        if (command == u"answer")
            return answer(given[0], given[1].toInt(), given[2]);
        if (command == u"language") {
            m_store.setText(QStringLiteral("language"), given[0]);
            return saved([this] { return m_store.saveAgain(); });
        }
        if (command == u"reset")
            return saved([this] { return m_progress.reset(); });
        if (command == u"touch") {
            QFile barrier(given[0]);
            if (!barrier.open(QIODevice::WriteOnly))
                say(QStringLiteral("could not touch ") + given[0]);
            return barrier.isOpen();
        }
        if (command == u"wait")
            return waitForFile(given[0]);
        if (command == u"fault") {
            m_faultAt = given[0].toInt();
            if (!m_shim.present() || m_faultAt <= 0)
                say(QStringLiteral("bad command: fault %1 (the fault shim preloaded: %2)")
                        .arg(given[0], m_shim.present() ? "yes" : "no"));
            return m_shim.present() && m_faultAt > 0;
        }
        print();
        return true;
    }

    bool answer(const QString &drillName, int count, const QString &verdicts)
    {
        const std::optional<Drill> drill = drillNamed(drillName);
        if (!drill || count < 0 || verdicts.isEmpty()) {
            say(QStringLiteral("bad command: answer ") + drillName);
            return false;
        }
        // As a drill's page does: the record read anew as the page opens (another Tavorin may have
        // changed it), a session from it, each answer saved.
        if (!waited(m_progress.load(), QStringLiteral("load")))
            return false;
        practice::Session session(*drill, m_progress.record(*drill));
        for (int i = 0; i < count; ++i) {
            session.next();
            const practice::Record before = session.record();
            session.answer(verdicts.at(i % verdicts.size()) == u'R');
            if (!saved([&] { return m_progress.recordAnswer(*drill, before, session.record()); }))
                return false;
        }
        say(QStringLiteral("answered %1 %2").arg(drillName, shown(session.record())));
        return true;
    }

    // Starts a save and waits for it, under the fault asked for if any. A failed save is said,
    // and ends the script unless it was under a fault.
    template<typename Start> bool saved(Start start)
    {
        const int faultAt = std::exchange(m_faultAt, 0);
        const bool faulted = faultAt > 0;
        if (faulted)
            m_shim.arm(QFile::encodeName(m_folder).constData(), faultAt);
        const QFuture<void> save = start();
        spinUntilFinished(save);
        if (faulted) {
            const int counted = m_shim.disarm();
            say(QStringLiteral("calls %1 %2").arg(counted).arg(QString::fromUtf8(m_shim.trace())));
        }
        const bool landed = waited(save, QStringLiteral("save"));
        if (landed && faulted)
            say(QStringLiteral("save landed"));
        return landed || faulted;
    }

    // Whether the finished future succeeded; says why when it did not.
    static bool waited(QFuture<void> future, const QString &what)
    {
        spinUntilFinished(future);
        try {
            future.waitForFinished();
        } catch (const PreferenceError &error) {
            say(what + QStringLiteral(" failed: ") + error.message());
            return false;
        }
        return true;
    }

    bool waitForFile(const QString &path)
    {
        const QDeadlineTimer deadline(kBarrierPatienceMs);
        while (!QFileInfo::exists(path)) {
            if (deadline.hasExpired()) {
                say(QStringLiteral("gave up waiting for ") + path);
                return false;
            }
            QThread::msleep(5);
        }
        return true;
    }

    void print() const
    {
        for (const Drill drill : practice::kDrills)
            say(QStringLiteral("record %1 %2")
                    .arg(practice::drillName(drill), shown(m_progress.record(drill))));
        say(QStringLiteral("language ") +
            m_store.text(QStringLiteral("language")).value_or(QStringLiteral("-")));
    }

    PreferenceStore &m_store;
    PracticeProgress &m_progress;
    QString m_folder;
    FaultShim m_shim;
    int m_faultAt = 0; // for the next save
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(logLine);
    QStringList commands = QCoreApplication::arguments().mid(1);
    if (commands.isEmpty()) {
        say(QStringLiteral("usage: tavorin-practiser <file> <command>..."));
        return 2;
    }
    const QString path = QFileInfo(commands.takeFirst()).absoluteFilePath();
    bool done = false;
    {
        PreferenceStore store(path);
        PracticeProgress progress(store);
        Practiser practiser(store, progress, QFileInfo(path).absolutePath());
        done = practiser.run(commands);
        say(QStringLiteral("quitting"));
    }
    return done ? 0 : 1;
}
