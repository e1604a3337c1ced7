// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>

// The full text of Tavorin's licence, the GNU General Public License version 3, as the build
// embedded it from the system's copy, for the About dialog to show.
class LicenceText : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString text READ text CONSTANT)

public:
    using QObject::QObject;

    // The licence with its lines joined into paragraphs (see unwrap()).
    static QString read();
    // A plain text file's hard-wrapped lines joined into lines that wrap at any width. In a
    // paragraph (lines between blank ones) a line continues the one before unless it is indented
    // further, as a list item's first line or a centred heading is; runs of spaces become one.
    static QString unwrap(const QString &text);

    QString text() const { return read(); }
};
