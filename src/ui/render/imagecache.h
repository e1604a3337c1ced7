#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QString>
#include <QWaitCondition>
#include <functional>

// Images made once and shared by every item that shows them, the least recently used dropped
// first once their total cost passes the limit. The scene graph may render on a thread of its
// own, and images may be made ahead on a worker thread, hence the lock.
class QRunnable;

class ImageCache
{
public:
    using Cost = std::function<qsizetype(const QImage &)>;

    ImageCache(qsizetype maxCost, Cost cost);

    // The image under the key, made and kept on the first request. An image a worker is making
    // is waited for; one still waiting for a worker is made here instead.
    QImage find(const QString &key, const std::function<QImage()> &make);

    // Has a worker thread make the image under the key, unless it is kept already or on its way.
    // The latest request is served first: it is the likeliest to be what a screen will show.
    // The maker runs on the worker: it must hold copies, not the item that asked.
    void prefetch(const QString &key, std::function<QImage()> make);

    // Waits until every image on its way to any cache has arrived.
    static void waitForWorkers();

private:
    void keep(const QString &key, const QImage &image);

    QMutex m_mutex;
    QWaitCondition m_arrived;
    QCache<QString, QImage> m_images;
    QHash<QString, QRunnable *> m_pending; // the work for each image on its way
    Cost m_cost;
};
