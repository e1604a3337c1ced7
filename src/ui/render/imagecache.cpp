// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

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

void ImageCache::Job::wait()
{
    const QMutexLocker lock(&m_mutex);
    while (!m_done)
        m_finished.wait(&m_mutex);
}

bool ImageCache::Job::isDone() const
{
    const QMutexLocker lock(&m_mutex);
    return m_done;
}

void ImageCache::Job::finish()
{
    const QMutexLocker lock(&m_mutex);
    m_done = true;
    m_finished.wakeAll();
}

ImageCache::ImageCache(qsizetype maxCost, Cost cost) : m_images(maxCost), m_cost(std::move(cost)) {}

QImage ImageCache::find(const QString &key, const std::function<QImage()> &make)
{
    {
        QMutexLocker lock(&m_mutex);
        for (;;) {
            if (const QImage *image = m_images.object(key))
                return *image;
            const auto pending = m_pending.constFind(key);
            if (pending == m_pending.cend())
                break;
            if (workers().tryTake(pending->work)) { // not started: sooner made here than waited for
                delete pending->work;
                pending->job->finish();
                m_pending.erase(pending);
                break;
            }
            m_arrived.wait(&m_mutex);
        }
    }
    const QImage image = make();
    const QMutexLocker lock(&m_mutex);
    return keep(key, image);
}

std::shared_ptr<ImageCache::Job> ImageCache::prefetch(const QString &key,
                                                      std::function<QImage()> make)
{
    static std::atomic_int requests = 0;
    const QMutexLocker lock(&m_mutex);
    if (m_images.contains(key))
        return nullptr;
    if (const auto pending = m_pending.constFind(key); pending != m_pending.cend())
        return pending->job;
    auto job = std::make_shared<Job>();
    QRunnable *work = QRunnable::create([this, key, make = std::move(make), job] {
        const QImage image = make();
        {
            const QMutexLocker lock(&m_mutex);
            keep(key, image);
            m_pending.remove(key);
            m_arrived.wakeAll();
        }
        job->finish();
    });
    m_pending.insert(key, {work, job});
    workers().start(work, ++requests);
    return job;
}

void ImageCache::waitForWorkers()
{
    workers().waitForDone();
}

QImage ImageCache::keep(const QString &key, const QImage &image)
{
    // Every caller gets the same image, so that items showing it share one texture.
    if (const QImage *kept = m_images.object(key))
        return *kept;
    m_images.insert(key, new QImage(image), m_cost(image));
    return image;
}
