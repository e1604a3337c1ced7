/*
 * Holds a category model and a selected index, announcing the index only when it changes.
 */
#include "supportpagestate.h"

SupportPageState::SupportPageState(QObject *parent)
    : QObject(parent), m_categories(new ChartCategoryModel(this))
{
}

void SupportPageState::setCurrentIndex(int index)
{
    if (index == m_currentIndex)
        return;
    m_currentIndex = index;
    emit currentIndexChanged();
}
