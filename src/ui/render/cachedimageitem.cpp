// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "cachedimageitem.h"

#include "imagecache.h"

#include <QQuickWindow>
#include <algorithm>

// Decides when an item's image is asked for and keeps the jobs that make it. Changes of size,
// window or visibility and completion lead to prefetchIfDue(), which starts work only until
// markDrawn() is first called; later changes just schedule a frame. m_dirty carries a change made
// while hidden over to the next showing.
CachedImageItem::CachedImageItem(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
}

CachedImageItem::~CachedImageItem()
{
    // The workers paint with the application's fonts: none may outlive the items that asked.
    // Another item's image, however slow, is that item's to wait for.
    for (const auto &job : m_jobs)
        job->wait();
}

void CachedImageItem::keepJob(std::shared_ptr<ImageCache::Job> job)
{
    // Finished jobs need no waiting for; dropping them keeps the list short.
    std::erase_if(m_jobs, [](const auto &kept) { return kept->isDone(); });
    // Repeated requests for one pending image give the same job.
    if (job && std::find(m_jobs.cbegin(), m_jobs.cend(), job) == m_jobs.cend())
        m_jobs.push_back(std::move(job));
}

void CachedImageItem::invalidate()
{
    m_dirty = true;
    update();
    prefetchIfDue();
}

void CachedImageItem::markDrawn()
{
    m_dirty = false;
    m_drawn = true;
}

void CachedImageItem::prefetchIfDue()
{
    if (m_drawn || !isComponentComplete() || !isVisible() || !window() || width() <= 0 ||
        height() <= 0)
        return;
    keepJob(prefetchImage(window()->effectiveDevicePixelRatio()));
}

void CachedImageItem::componentComplete()
{
    // Must run first: until then isComponentComplete() is false and nothing would be prefetched.
    QQuickItem::componentComplete();
    prefetchIfDue();
}

void CachedImageItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        invalidate();
}

void CachedImageItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged && value.boolValue && m_dirty) {
        update();
        prefetchIfDue();
    } else if (change == ItemSceneChange && value.window) {
        prefetchIfDue();
    }
}
