// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "chartmodels.h"

#include "binaryformat.h"

#include <QCoreApplication>

// Serves the chart as a list of tabs, where the entries role of each tab hands out a second list
// model with its rows. Rows are not copied: ChartEntryModel keeps a reference to its category,
// which must outlive it, as the static list behind chart::categories() does. Row models are built
// once in category order, so one row number fits both lists.
ChartEntryModel::ChartEntryModel(const chart::ChartCategory &category, QObject *parent)
    : QAbstractListModel(parent), m_category(category)
{
}

int ChartEntryModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: rows have no children, so a valid parent gives 0.
    return parent.isValid() ? 0 : int(m_category.entries.size());
}

QVariant ChartEntryModel::data(const QModelIndex &index, int role) const
{
    // Turns away invalid or out-of-range indexes, since at() below needs a row that exists.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const chart::ChartEntry &entry = m_category.entries.at(index.row());
    switch (role) {
    case CodeRole:
        return entry.code;
    case CharacterRole:
        return chart::shownCharacter(entry);
    case BinaryRole:
        return binary::padded(entry.code);
    default:
        return {};
    }
}

QHash<int, QByteArray> ChartEntryModel::roleNames() const
{
    return {{CodeRole, "code"}, {CharacterRole, "character"}, {BinaryRole, "binary"}};
}

ChartCategoryModel::ChartCategoryModel(QObject *parent) : QAbstractListModel(parent)
{
    // Each row model is a child of this one and is deleted with it.
    for (const chart::ChartCategory &category : chart::categories())
        m_entries.append(new ChartEntryModel(category, this));
}

int ChartCategoryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant ChartCategoryModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const chart::ChartCategory &category = chart::categories().at(index.row());
    switch (role) {
    case LabelRole:
        // The stored label is the source text, translated at each read; one without a translation
        // comes back unchanged.
        return QCoreApplication::translate("Chart", qPrintable(category.label));
    case IconNameRole:
        return category.icon;
    case EntriesRole:
        return QVariant::fromValue(m_entries.at(index.row()));
    default:
        return {};
    }
}

QHash<int, QByteArray> ChartCategoryModel::roleNames() const
{
    return {{LabelRole, "label"}, {IconNameRole, "iconName"}, {EntriesRole, "entries"}};
}
