/*
 * Looks up an image by key and makes it on a miss, all under one lock.
 */
#include "imagecache.h"

ImageCache::ImageCache(qsizetype maxCost, Cost cost) : m_images(maxCost), m_cost(std::move(cost)) {}

QImage ImageCache::find(const QString &key, const std::function<QImage()> &make)
{
    const QMutexLocker lock(&m_mutex);
    if (const QImage *image = m_images.object(key))
        return *image;
    // Runs with the mutex held, so make must not call find() on this cache.
    const QImage image = make();
    // QCache owns the new copy and may delete it at once if it costs too much, so the local image
    // is returned.
    m_images.insert(key, new QImage(image), m_cost(image));
    return image;
}
