// Generated media: pictures, audio, video and documents, each described by a recipe registered while the
// content is built and produced on first request into a cache directory. Requests can only name registered
// keys, so a request path never reaches the file system directly.
#pragma once

#include <QHash>
#include <QJsonObject>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>

namespace kobalin::service {

class MediaLibrary {
public:
    MediaLibrary(QString cacheDir, QString publicBase);

    // Set once the listening port is known, before any recipe is added.
    void setPublicBase(const QString& publicBase) { m_publicBase = publicBase; }

    // The public address of a media key: <publicBase>/media/<key>.
    QString url(const QString& key) const;
    // Registers a recipe; keys are relative paths of [A-Za-z0-9._-] segments. Throws on a malformed key.
    void add(const QString& key, const QJsonObject& recipe);
    bool contains(const QString& key) const { return m_recipes.contains(key); }
    QStringList keys() const { return m_recipes.keys(); }

    // The file of a key, produced first when missing. Throws std::runtime_error when it cannot be made.
    // Safe to call from several threads: files that exist are returned at once, different files are made side by
    // side.
    QString materialize(const QString& key);
    // Called (on the waiting thread) when a caller of materialize is about to wait for another thread's
    // production of the same file. Set before any request is served.
    void setWaitingListener(std::function<void(const QString& key)> listener) { m_waiting = std::move(listener); }
    // The file of a key when it exists already; never waits for a production in progress.
    std::optional<QString> ready(const QString& key) const;

    // "ogg" when sox can encode Ogg Vorbis, else "wav". Decided once, before content is built.
    QString audioExtension() const { return m_audioExtension; }
    bool speechAvailable() const { return m_speech; }
    static QByteArray mimeType(const QString& key);
    QString cacheDir() const { return m_cacheDir; }

private:
    void produce(const QString& key, const QJsonObject& recipe, const QString& path);
    QString m_cacheDir;
    QString m_publicBase;
    QString m_audioExtension;
    bool m_speech = false;
    QHash<QString, QJsonObject> m_recipes;
    // One lock per key, held while its file is produced, so that different files are made side by side and one
    // file never twice at once (a programme takes its clips' locks while it assembles them).
    QMutex* keyLock(const QString& key);
    // Holds the key's lock, telling the waiting listener first when another thread holds it.
    std::unique_lock<QMutex> lockKey(const QString& key);
    std::function<void(const QString& key)> m_waiting;
    QMutex m_locksMutex;
    std::unordered_map<QString, std::unique_ptr<QMutex>> m_keyLocks;
};

} // namespace kobalin::service
