// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "commandline.h"

#include <array>

namespace tavorin {

namespace {

// Qt's own options (Qt 6.4), which desktop launchers and users may give any Qt program: they are
// left on the command line for QGuiApplication, its X11 plugin and Qt Quick Controls to take.
constexpr std::array kQtOptionsWithValue{
    // QGuiApplication's
    "platform",
    "platformpluginpath",
    "platformtheme",
    "plugin",
    "qwindowgeometry",
    "qwindowicon",
    "qwindowtitle",
    "session",
    // the X11 plugin's
    "display",
    "geometry",
    "icon",
    "name",
    "title",
    "visual",
    // Qt Quick Controls' (Tavorin keeps its Material style all the same)
    "style",
};
constexpr std::array kQtFlags{"reverse", "testability", "nograb", "dograb"};
// Given as -option=value.
constexpr std::array kQtOptionsWithEquals{"style=", "qmljsdebugger="};

const QString kUsage = QStringLiteral(
    "Usage: tavorin [options]\n"
    "\n"
    "Tavorin teaches how numbers and letters are written in binary: illustrated lessons,\n"
    "practice drills that explain every answer, a short history of binary and a chart of the\n"
    "ASCII codes. Without options it opens its window.\n"
    "\n"
    "Options:\n"
    "  -h, --help      Show this help and quit.\n"
    "  -v, --version   Show the version and quit.\n"
    "\n"
    "Qt's own options, such as -platform <name>, are passed on to Qt.\n");

CommandLineOutcome usageError(const QString &problem)
{
    return {.start = false,
            .exitCode = 2,
            .output = {},
            .error = QStringLiteral("tavorin: %1\nTry 'tavorin --help' for more information.\n")
                         .arg(problem)};
}

template<std::size_t N> bool isOneOf(const QString &name, const std::array<const char *, N> &names)
{
    for (const char *known : names) {
        if (name == QLatin1String(known))
            return true;
    }
    return false;
}

template<std::size_t N>
bool startsWithOneOf(const QString &name, const std::array<const char *, N> &prefixes)
{
    for (const char *prefix : prefixes) {
        if (name.startsWith(QLatin1String(prefix)))
            return true;
    }
    return false;
}

} // namespace

QString version()
{
    return QStringLiteral(TAVORIN_VERSION);
}

CommandLineOutcome readCommandLine(const QStringList &arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            return {false, 0, kUsage, {}};
        if (argument == QLatin1String("--version") || argument == QLatin1String("-v"))
            return {false, 0, QStringLiteral("Tavorin %1\n").arg(version()), {}};
        if (!argument.startsWith(QLatin1Char('-')) || argument.size() == 1)
            return usageError(QStringLiteral("unexpected argument '%1'").arg(argument));
        // Qt takes its options with one dash or two.
        const QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        if (isOneOf(name, kQtOptionsWithValue))
            ++i;
        else if (!isOneOf(name, kQtFlags) && !startsWithOneOf(name, kQtOptionsWithEquals))
            return usageError(QStringLiteral("unknown option '%1'").arg(argument));
    }
    return {};
}

QStringList argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

} // namespace tavorin
