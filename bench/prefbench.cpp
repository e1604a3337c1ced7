// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

// tavorin-prefbench: how long reading the preference file takes as it grows. Prints the time to
// parse valid files of 10,000 to 40,000 lines (it should grow in step with the size), and the
// time to load, and to save into, a file of one and a half million lines.
#include "preferencefile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace {

QByteArray validFile(int lines)
{
    QByteArray bytes = "[General]\n";
    for (int line = 1; line < lines; ++line)
        bytes += "learning_completed_lesson_" + QByteArray::number(line) + "=true\n";
    return bytes;
}

// The best of a few runs, in milliseconds.
template<typename Job> double best(Job job)
{
    double fastest = 1e12;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        job();
        fastest = std::min(fastest, timer.nsecsElapsed() / 1e6);
    }
    return fastest;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // A line count as the argument parses only a file of that many lines, e.g. for perf stat.
    const QList<int> sizes = argc > 1 ? QList<int>{std::atoi(argv[1])}
                                      : QList<int>{10'000, 20'000, 40'000, 80'000, 160'000};
    for (const int lines : sizes) {
        const QByteArray bytes = validFile(lines);
        qsizetype count = 0;
        const double ms =
            best([&] { count = preferencefile::IniDocument::parse(bytes).values().size(); });
        std::printf("parse %6d valid lines (%7lld bytes, %lld flags): %8.2f ms\n", lines,
                    static_cast<long long>(bytes.size()), static_cast<long long>(count), ms);
    }

    if (argc > 1)
        return 0;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tavorin.conf"));
    QByteArray huge = "[General]\n";
    for (int line = 1; line < 1'500'000; ++line)
        huge += "k=true\n";
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(huge) != huge.size())
            return 1;
    }
    const std::atomic_bool abandoned = false;
    QElapsedTimer timer;
    timer.start();
    const preferencefile::ReadOutcome loaded = preferencefile::read(path, abandoned);
    std::printf("load  1500000 lines (%lld bytes, set aside unread): %8.2f ms, %s\n",
                static_cast<long long>(huge.size()), timer.nsecsElapsed() / 1e6,
                loaded.keptAside.isEmpty() ? "not kept" : "kept");
    preferencefile::Save save;
    save.changes.append(
        {preferencefile::Change::Kind::Set, QStringLiteral("flag"), QStringLiteral("true")});
    timer.restart();
    const preferencefile::WriteOutcome saved = preferencefile::write(path, save);
    std::printf("save after it: %8.2f ms, %s\n", timer.nsecsElapsed() / 1e6,
                saved.failure ? "failed" : "saved");
    return saved.failure || loaded.keptAside.isEmpty() ? 1 : 0;
}
