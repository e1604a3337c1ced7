// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#pragma once

#include "imagecache.h"

#include <QQuickItem>
#include <memory>
#include <vector>

// An item that draws an image from a shared cache, the image being a matter of the item's own
// properties, its size and the device pixel ratio. A change marks the image out of date; a
// hidden item does nothing more until it shows again. Before its first frame, as soon as the
// item is complete, shown, in a window and not empty, it asks for its image on a worker thread,
// so that the image is usually made while the rest of the screen is still being built. An item
// that goes waits for the images it asked for that are still being made, and for no others.
class CachedImageItem : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    ~CachedImageItem() override;

protected:
    explicit CachedImageItem(QQuickItem *parent = nullptr);

    // The image is out of date: drawn afresh on the next frame, or when the item shows again.
    void invalidate();
    // Called by updatePaintNode once the node shows the image.
    void markDrawn();
    // Starts making the image the item will show at this device pixel ratio, on a worker, and
    // gives the job that makes it (null when there is nothing to make).
    virtual std::shared_ptr<ImageCache::Job> prefetchImage(qreal devicePixelRatio) = 0;
    // The item waits for the job before it goes, unless it is done by then.
    void keepJob(std::shared_ptr<ImageCache::Job> job);

    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void prefetchIfDue();

    bool m_dirty = true;
    bool m_drawn = false;
    std::vector<std::shared_ptr<ImageCache::Job>> m_jobs;
};
