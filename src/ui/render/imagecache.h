// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QString>
#include <QWaitCondition>
#include <functional>
#include <memory>

// Images made once and shared by every item that shows them, the least recently used dropped
// first once their total cost passes the limit. The scene graph may render on a thread of its
// own, and images may be made ahead on a worker thread, hence the lock. No image is made while
// the lock is held, so that one slow image never holds up the requests for others.
class QRunnable;

class ImageCache
{
public:
    using Cost = std::function<qsizetype(const QImage &)>;

    // The making of an image asked for ahead, for the items that asked to wait on.
    class Job
    {
    public:
        // Returns once the worker has made and kept the image, or at once when a request took
        // the job off the worker's queue to make the image itself.
        void wait();
        bool isDone() const;

    private:
        friend class ImageCache;
        void finish();

        mutable QMutex m_mutex;
        QWaitCondition m_finished;
        bool m_done = false;
    };

    ImageCache(qsizetype maxCost, Cost cost);

    // The image under the key, made and kept on the first request. An image a worker is making
    // is waited for; one still waiting for a worker is made here instead. Two requests that make
    // the same image at once both get the one kept first.
    QImage find(const QString &key, const std::function<QImage()> &make);

    // Has a worker thread make the image under the key, unless it is kept already or on its way.
    // The latest request is served first: it is the likeliest to be what a screen will show.
    // The maker runs on the worker: it must hold copies, not the item that asked. Gives the job
    // that makes the image (shared with the other requests for it), or null when it is kept.
    std::shared_ptr<Job> prefetch(const QString &key, std::function<QImage()> make);

    // Waits until every image on its way to any cache has arrived.
    static void waitForWorkers();

private:
    struct Pending
    {
        QRunnable *work = nullptr;
        std::shared_ptr<Job> job;
    };

    // The image kept under the key: the one given, unless another was kept first.
    QImage keep(const QString &key, const QImage &image);

    QMutex m_mutex;
    QWaitCondition m_arrived;
    QCache<QString, QImage> m_images;
    QHash<QString, Pending> m_pending; // the images on their way
    Cost m_cost;
};
