#include "cachedimageitem.h"

#include "imagecache.h"

#include <QQuickWindow>

CachedImageItem::CachedImageItem(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
}

CachedImageItem::~CachedImageItem()
{
    // The workers paint with the application's fonts: none may outlive the items that asked.
    // Once drawn, the item's image has arrived.
    if (m_prefetched && !m_drawn)
        ImageCache::waitForWorkers();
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
    prefetchImage(window()->effectiveDevicePixelRatio());
    m_prefetched = true;
}

void CachedImageItem::componentComplete()
{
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
