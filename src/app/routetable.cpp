// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "routetable.h"

#include <QJSEngine>
#include <array>
#include <utility>

namespace {

// Resolves route names through one constant table, which also supplies the list of names. Scripts
// come in by screenUrl, which asks screenFile and turns a miss into a script error; screenFile
// itself just returns nothing, so C++ callers can test a name without an engine.
struct Route
{
    // Both strings are read as Latin-1, so entries must stay within it.
    const char *name;
    const char *file;
};

// Looked up in this order; the names are distinct, so the order is only for the reader.
constexpr std::array<Route, 13> kRoutes{{
    {"home", "Home/HomePage.qml"},
    {"practice", "Practice/PracticePage.qml"},
    {"practice_binary_to_decimal", "Practice/PracticeBinaryToDecimalPage.qml"},
    {"practice_binary_to_text", "Practice/PracticeBinaryToTextPage.qml"},
    {"practice_decimal_to_binary", "Practice/PracticeDecimalToBinaryPage.qml"},
    {"practice_text_to_binary", "Practice/PracticeTextToBinaryPage.qml"},
    {"learning", "Learning/LearningPage.qml"},
    {"learning_binary_to_decimal", "Learning/LessonBinaryToDecimalPage.qml"},
    {"learning_decimal_to_binary", "Learning/LessonDecimalToBinaryPage.qml"},
    {"learning_binary_to_text", "Learning/LessonBinaryToTextPage.qml"},
    {"learning_text_to_binary", "Learning/LessonTextToBinaryPage.qml"},
    {"history", "History/HistoryPage.qml"},
    {"chart", "Chart/ChartPage.qml"},
}};

} // namespace

std::optional<QString> RouteTable::screenFile(const QString &name)
{
    for (const Route &route : kRoutes) {
        if (name == QLatin1String(route.name))
            return QString::fromLatin1(route.file);
    }
    return std::nullopt;
}

QStringList RouteTable::routeNames()
{
    QStringList names;
    for (const Route &route : kRoutes)
        names.append(QString::fromLatin1(route.name));
    return names;
}

QString RouteTable::unknownRouteMessage(const QString &name)
{
    return QStringLiteral("Unknown route used: ") + name;
}

QUrl RouteTable::screenUrl(const QString &name) const
{
    // "chart" gives qrc:/qt/qml/Tavorin/Chart/ChartPage.qml.
    if (const auto file = screenFile(name))
        return QUrl(QStringLiteral("qrc:/qt/qml/Tavorin/") + *file);
    // qjsEngine is null for an object no engine knows, such as one built directly in C++; that
    // caller gets only the empty URL.
    if (QJSEngine *engine = qjsEngine(this))
        engine->throwError(unknownRouteMessage(name));
    // throwError does not unwind C++, so a value must still be returned after it.
    return {};
}
