#include "imagecache.h"

#include <QRunnable>
#include <QThreadPool>
#include <atomic>

namespace {

// The thread that makes images ahead, one, so that it never takes a core from the interface.
// Made on the first prefetch, after the caches themselves, so at exit it is gone first: its
// destructor waits for the work in hand.
class Workers : public QThreadPool
{
public:
    Workers() { setMaxThreadCount(1); }
};

QThreadPool &workers()
{
    static Workers pool;
    return pool;
}

} // namespace

ImageCache::ImageCache(qsizetype maxCost, Cost cost) : m_images(maxCost), m_cost(std::move(cost)) {}

QImage ImageCache::find(const QString &key, const std::function<QImage()> &make)
{
    QMutexLocker lock(&m_mutex);
    while (QRunnable *work = m_pending.value(key)) {
        if (workers().tryTake(work)) { // not started: sooner made here than waited for
            delete work;
            m_pending.remove(key);
            break;
        }
        m_arrived.wait(&m_mutex);
    }
    if (const QImage *image = m_images.object(key))
        return *image;
    const QImage image = make();
    keep(key, image);
    return image;
}

void ImageCache::prefetch(const QString &key, std::function<QImage()> make)
{
    static std::atomic_int requests = 0;
    const QMutexLocker lock(&m_mutex);
    if (m_pending.contains(key) || m_images.contains(key))
        return;
    QRunnable *work = QRunnable::create([this, key, make = std::move(make)] {
        const QImage image = make();
        const QMutexLocker lock(&m_mutex);
        keep(key, image);
        m_pending.remove(key);
        m_arrived.wakeAll();
    });
    m_pending.insert(key, work);
    workers().start(work, ++requests);
}

void ImageCache::waitForWorkers()
{
    workers().waitForDone();
}

void ImageCache::keep(const QString &key, const QImage &image)
{
    m_images.insert(key, new QImage(image), m_cost(image));
}
