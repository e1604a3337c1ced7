#pragma once

#include <QCache>
#include <QImage>
#include <QMutex>
#include <QString>
#include <functional>

// Images made once and shared by every item that shows them, the least recently used dropped
// first once their total cost passes the limit. The scene graph may render on a thread of its
// own, hence the lock.
class ImageCache
{
public:
    using Cost = std::function<qsizetype(const QImage &)>;

    ImageCache(qsizetype maxCost, Cost cost);

    // The image under the key, made and kept on the first request.
    QImage find(const QString &key, const std::function<QImage()> &make);

private:
    QMutex m_mutex;
    QCache<QString, QImage> m_images;
    Cost m_cost;
};
