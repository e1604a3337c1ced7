// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#pragma once

#include <QString>
#include <QStringList>

namespace tavorin {

// The version of this build, from the project's version in CMake.
QString version();

// What the command line asks of Tavorin: to start, or to say something and end at once.
struct CommandLineOutcome
{
    bool start = true;
    int exitCode = 0;
    // Written to the standard output and to the standard error.
    QString output;
    QString error;
};

// Reads the command line (the program's name first) before any window or display is needed.
// --help and --version answer and end; Qt's own options (-platform, -style, ...) are left for Qt;
// anything else is a usage error, exit code 2.
CommandLineOutcome readCommandLine(const QStringList &arguments);

// The arguments of main() as text, without the application object that would convert them.
QStringList argumentsOf(int argc, char *argv[]);

} // namespace tavorin
