// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#pragma once

#include "chartdata.h"

#include <QAbstractListModel>
#include <QList>
#include <QQmlEngine>

// The rows of one chart tab, for a lazily built list: code, character and binary form.
class ChartEntryModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by ChartCategoryModel")

public:
    enum Role { CodeRole = Qt::UserRole + 1, CharacterRole, BinaryRole };

    explicit ChartEntryModel(const chart::ChartCategory &category, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    const chart::ChartCategory &m_category;
};

// The chart's tabs in order: label, icon name and the model of their rows.
class ChartCategoryModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by ChartPageState")

public:
    enum Role { LabelRole = Qt::UserRole + 1, IconNameRole, EntriesRole };

    explicit ChartCategoryModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<ChartEntryModel *> m_entries;
};
