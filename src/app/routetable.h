// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#pragma once

#include "screenroutes.h"

#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QUrl>
#include <optional>

// The one place where route names become screens. Every move between screens goes through the
// navigator by one of these names; a name that is not here is a programming error.
class RouteTable : public ScreenRoutes
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using ScreenRoutes::ScreenRoutes;

    // The QML file of the screen behind a route, relative to Tavorin's modules, or nothing for a
    // name outside the table. Names are compared exactly, letter case included.
    static std::optional<QString> screenFile(const QString &name);
    static QStringList routeNames();
    static QString unknownRouteMessage(const QString &name);

    // The screen's URL; raises "Unknown route used: <name>" in the calling script otherwise.
    QUrl screenUrl(const QString &name) const override;
};
