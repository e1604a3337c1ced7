// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// Where a screen navigator finds the screen behind a route name. The app holds the table of
// routes; the navigator and the screens only ever speak of names.
class ScreenRoutes : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app provides the routes.")

public:
    using QObject::QObject;

    // The screen's URL; a name outside the table raises "Unknown route used: <name>" in the
    // calling script.
    Q_INVOKABLE virtual QUrl screenUrl(const QString &name) const = 0;
};
