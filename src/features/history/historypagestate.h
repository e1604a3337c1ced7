// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#pragma once

#include "historysection.h"

#include <QAbstractListModel>
#include <QFutureWatcher>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

// The state of the history list: the five sections as a list model, and how many of them the
// learner's progress has opened. It reads the progress once, when the screen is created; an
// answer that comes after the screen is gone is dropped with it. While that read waits for
// another program's lock, the lessons finished in this run are shown.
class HistoryPageState : public QAbstractListModel, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(int unlockedSections READ unlockedSections NOTIFY progressChanged)
    Q_PROPERTY(bool loading READ isLoading NOTIFY progressChanged)
    Q_PROPERTY(QString progressText READ progressText NOTIFY progressChanged)
    Q_PROPERTY(int sectionCount READ sectionCount CONSTANT)

public:
    enum Role {
        TitleRole = Qt::UserRole + 1,
        IconRole,
        SectionNumberRole,
        UnlockedRole,
    };

    explicit HistoryPageState(QObject *parent = nullptr);

    int unlockedSections() const { return m_unlockedSections; }
    bool isLoading() const { return m_loading; }
    // "2 of 5 sections unlocked"; more than five open sections still read "5 of 5".
    QString progressText() const;
    int sectionCount() const { return int(m_sections.size()); }

    // The section at a list position (0-based), and whether the progress opens it.
    Q_INVOKABLE HistorySection section(int index) const;
    Q_INVOKABLE bool isUnlocked(int index) const;
    // What a locked section asks of the learner, e.g. "Complete 1 more learning section to
    // unlock this section!", a blank line, and the way to the lessons.
    Q_INVOKABLE QString lockedMessage(int index) const;

    // Starts reading the progress.
    void loadProgress();

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void classBegin() override {}
    void componentComplete() override { loadProgress(); }

signals:
    void progressChanged();

private:
    void applyProgress(int unlockedSections);

    const QList<HistorySection> m_sections = HistorySection::all();
    int m_unlockedSections = 1;
    bool m_loading = true;
    QFutureWatcher<int> m_progress;
};
