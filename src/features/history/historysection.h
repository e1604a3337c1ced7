// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One chapter of the history of binary: an immutable record, shared by the list and the reading
// screen.
class HistorySection
{
    Q_GADGET
    QML_VALUE_TYPE(historySection)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString icon READ icon CONSTANT)
    Q_PROPERTY(QString body READ body CONSTANT)

public:
    HistorySection() = default;
    HistorySection(QString title, QString icon, QString body);

    // The title and the body in the learner's language.
    QString title() const;
    // The name of the section's symbol in the Material Icons font.
    QString icon() const { return m_icon; }
    // Paragraphs separated by one blank line.
    QString body() const;

    // The five sections, in reading order.
    static const QList<HistorySection> &all();

    friend bool operator==(const HistorySection &, const HistorySection &) = default;

private:
    QString m_title;
    QString m_icon;
    QString m_body;
};
