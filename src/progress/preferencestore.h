#pragma once

#include <QException>
#include <QFuture>
#include <QHash>
#include <QObject>
#include <QPromise>
#include <QString>
#include <QThreadPool>
#include <memory>
#include <optional>
#include <vector>

// Why a load or a write of the preference file failed, carried by the failed future.
class PreferenceError : public QException
{
public:
    explicit PreferenceError(QString message) : m_message(std::move(message)) {}

    QString message() const { return m_message; }

    void raise() const override { throw *this; }
    PreferenceError *clone() const override { return new PreferenceError(*this); }

private:
    QString m_message;
};

// Tavorin's persistent key-value store: boolean preferences of the current user, kept in the
// per-user INI file (see preferencefile.h).
//
// The first load() of a run reads the file once into memory, on a worker thread; callers that
// come while it runs share it, and once it succeeded it is never repeated. Reads come from
// memory. setBool() changes memory at once and finishes its future when the value is durably on
// disk. Futures finish on the thread that owns the store, the user-interface thread.
class PreferenceStore : public QObject
{
    Q_OBJECT

public:
    // A store on the file at path; an empty path means the user's own preference file.
    explicit PreferenceStore(const QString &path = {}, QObject *parent = nullptr);
    // Waits for the disk work under way, so that a write started just before quitting lands.
    ~PreferenceStore() override;

    // The store shared by the whole program, made on first use. User-interface thread only.
    static PreferenceStore &shared();
    // Points the shared store at another file and forgets the current one, as a restart of
    // Tavorin would. An empty path means the user's own preference file.
    static void resetShared(const QString &path = {});

    QFuture<void> load();
    bool isLoaded() const { return m_loadState == LoadState::Loaded; }

    // The value in memory: this run's writes, else what was loaded. No value for a key that is
    // absent, or present but not a boolean.
    std::optional<bool> boolValue(const QString &key) const;
    QFuture<void> setBool(const QString &key, bool value);

private:
    enum class LoadState { NotLoaded, Loading, Loaded };

    // Runs job on the worker, then deliver with its result on this store's thread.
    template<typename Job, typename Deliver> void onDisk(Job job, Deliver deliver);

    QString m_path;
    QHash<QString, bool> m_loaded;
    // This run's writes. They win over the loaded values, and every write stores all of them, so
    // a write that failed (a full disk, say) is made good by the next one that succeeds.
    QHash<QString, bool> m_written;
    LoadState m_loadState = LoadState::NotLoaded;
    std::vector<std::shared_ptr<QPromise<void>>> m_loadWaiters;
    // One thread: the load and the writes of this store run one after another, in order.
    QThreadPool m_disk;
};
