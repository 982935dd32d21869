/*
 * Keeps a table of media keys, each with a JSON recipe, and makes each key's file only when it is
 * first asked for. Files go into the cache directory under a name that includes a digest of the
 * recipe. materialize returns a file that already exists at once; otherwise it takes that key's
 * own lock, checks again and calls produce. produce chooses a renderer by the recipe's "kind"
 * field. An audio recipe may name other audio keys as clips; those clips are made under their own
 * locks, and their uncompressed copies are read back in. Every file is written under a temporary
 * name and then renamed, so a reader never sees a half-written file.
 */
#include "media/MediaLibrary.h"

#include "media/MjpegAvi.h"
#include "media/PictureRenderer.h"
#include "media/SceneRenderer.h"
#include "media/SpeechAudio.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

#include <stdexcept>

namespace kobalin::service {

namespace {

// QSaveFile writes to a temporary file and commit() moves it into place, so any failure throws and
// leaves nothing at the path.
void writeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

// The cache file of a key: the recipe's digest is part of the name, so a changed recipe never reuses an old file.
QString cachePath(const QString& cacheDir, const QString& key, const QJsonObject& recipe) {
    // The recipe is turned into compact JSON and hashed with SHA-256, keeping the first 12 hex
    // digits. QJsonObject keeps its keys sorted, so equal recipes always give the same digest. For
    // example, "image/avatar/demo.png" becomes <cacheDir>/image/avatar/demo.<12 hex>.png.
    const QByteArray digest =
        QCryptographicHash::hash(QJsonDocument(recipe).toJson(QJsonDocument::Compact), QCryptographicHash::Sha256)
            .toHex()
            .left(12);
    const QFileInfo info(key);
    return cacheDir + QLatin1Char('/') + info.path() + QLatin1Char('/') + info.completeBaseName() + QLatin1Char('.') +
           QString::fromLatin1(digest) + QLatin1Char('.') + info.suffix();
}

} // namespace

MediaLibrary::MediaLibrary(QString cacheDir, QString publicBase)
    : m_cacheDir(std::move(cacheDir)), m_publicBase(std::move(publicBase)) {
    // Both tools are looked up on PATH only once. Everything built later (speech parts, audio key
    // extensions) depends on these two answers.
    m_speech = !QStandardPaths::findExecutable(QStringLiteral("espeak-ng")).isEmpty();
    m_audioExtension =
        QStandardPaths::findExecutable(QStringLiteral("sox")).isEmpty() ? QStringLiteral("wav") : QStringLiteral("ogg");
}

QString MediaLibrary::url(const QString& key) const {
    return m_publicBase + QStringLiteral("/media/") + key;
}

void MediaLibrary::add(const QString& key, const QJsonObject& recipe) {
    // The first segment allows letters, digits, '_' and '-'. Later segments may also contain dots,
    // and the key must end in a lower-case extension; "image/avatar/demo.png" passes. Because
    // inner segments accept dots, ".." has to be rejected separately.
    static const QRegularExpression valid(QStringLiteral("^[A-Za-z0-9_-]+(/[A-Za-z0-9_.-]+)*\\.[a-z0-9]+$"));
    if (!valid.match(key).hasMatch() || key.contains(QStringLiteral(".."))) {
        throw std::runtime_error("invalid media key " + key.toStdString());
    }
    // Adding a key that already exists replaces its recipe. Its cache name then changes with the
    // new digest.
    m_recipes.insert(key, recipe);
}

// The type is decided from the key's suffix alone. Any suffix not listed here is served as a
// generic byte stream.
QByteArray MediaLibrary::mimeType(const QString& key) {
    const QString suffix = QFileInfo(key).suffix();
    if (suffix == QLatin1String("png")) {
        return "image/png";
    }
    if (suffix == QLatin1String("ogg")) {
        return "audio/ogg";
    }
    if (suffix == QLatin1String("wav")) {
        return "audio/wav";
    }
    if (suffix == QLatin1String("avi")) {
        return "video/x-msvideo";
    }
    if (suffix == QLatin1String("pdf")) {
        return "application/pdf";
    }
    return "application/octet-stream";
}

// Takes no lock. It returns nullopt both for an unregistered key and for a file that has not been
// made yet.
std::optional<QString> MediaLibrary::ready(const QString& key) const {
    const auto recipe = m_recipes.constFind(key);
    if (recipe == m_recipes.constEnd()) {
        return std::nullopt;
    }
    QString path = cachePath(m_cacheDir, key, *recipe);
    if (!QFileInfo::exists(path)) {
        return std::nullopt;
    }
    return path;
}

// If this thread had to wait on the key's lock, another thread may have made the file meanwhile.
// The existence check after the lock prevents making it twice.
QString MediaLibrary::materialize(const QString& key) {
    // Files appear whole (written to a temporary name, then renamed), so one that exists can be served while
    // another is being produced.
    if (auto path = ready(key)) {
        return *path;
    }
    // The lock stays held until return, so it covers the whole of produce for this key.
    const std::unique_lock<QMutex> lock = lockKey(key);
    const auto recipe = m_recipes.constFind(key);
    if (recipe == m_recipes.constEnd()) {
        throw std::runtime_error("unknown media " + key.toStdString());
    }
    const QString path = cachePath(m_cacheDir, key, *recipe);
    if (!QFileInfo::exists(path)) {
        QDir().mkpath(QFileInfo(path).path());
        produce(key, *recipe, path);
    }
    return path;
}

// m_locksMutex guards only the map. Mutexes are never removed, and each sits behind a unique_ptr,
// so the returned pointer stays valid even when the map rehashes.
QMutex* MediaLibrary::keyLock(const QString& key) {
    QMutexLocker lock(&m_locksMutex);
    std::unique_ptr<QMutex>& keyMutex = m_keyLocks[key];
    if (!keyMutex) {
        keyMutex = std::make_unique<QMutex>();
    }
    return keyMutex.get();
}

// tryLock is tried first so the waiting listener is called only when another thread really holds
// the key.
std::unique_lock<QMutex> MediaLibrary::lockKey(const QString& key) {
    QMutex* mutex = keyLock(key);
    if (mutex->tryLock())
        return std::unique_lock<QMutex>(*mutex, std::adopt_lock);
    if (m_waiting)
        m_waiting(key);
    return std::unique_lock<QMutex>(*mutex);
}

// Called with the key's lock held and its directory already created. Any recipe kind not listed
// below throws.
void MediaLibrary::produce(const QString& key, const QJsonObject& recipe, const QString& path) {
    const QString kind = recipe.value(QStringLiteral("kind")).toString();
    if (kind == QLatin1String("cover")) {
        writeFile(path, PictureRenderer::png(PictureRenderer::cover(recipe)));
    } else if (kind == QLatin1String("card")) {
        writeFile(path, PictureRenderer::png(PictureRenderer::card(recipe)));
    } else if (kind == QLatin1String("avatar")) {
        writeFile(path, PictureRenderer::png(PictureRenderer::avatar(recipe)));
    } else if (kind == QLatin1String("document")) {
        writeFile(path, PictureRenderer::png(PictureRenderer::document(recipe)));
    } else if (kind == QLatin1String("scene")) {
        writeFile(path, PictureRenderer::png(SceneRenderer::render(recipe)));
    } else if (kind == QLatin1String("video")) {
        // Each video is 8 seconds long: 8 × 10 fps = 80 JPEG frames at 640×360.
        constexpr int width = 640;
        constexpr int height = 360;
        constexpr int fps = 10;
        writeFile(path, mjpegAvi(PictureRenderer::videoFrames(recipe, width, height, 8 * fps), width, height, fps));
    } else if (kind == QLatin1String("pdf")) {
        // The PDF is written to a ".part" file first. The old file is removed before the rename
        // because QFile::rename does not overwrite an existing file.
        PictureRenderer::pdf(recipe, path + QStringLiteral(".part"));
        QFile::remove(path);
        if (!QFile::rename(path + QStringLiteral(".part"), path)) {
            throw std::runtime_error("cannot write " + path.toStdString());
        }
    } else if (kind == QLatin1String("audio")) {
        // Every audio file keeps a PCM twin (.pcm.wav) so that programmes can be assembled from clips.
        SpeechAudio audio(m_speech);
        for (const QJsonValue& partValue : recipe.value(QStringLiteral("parts")).toArray()) {
            const QJsonObject part = partValue.toObject();
            if (part.contains(QStringLiteral("clip"))) {
                const QString clipKey = part.value(QStringLiteral("clip")).toString();
                const auto clipRecipe = m_recipes.constFind(clipKey);
                // A clip must be a registered key and must not be this key itself.
                if (clipRecipe == m_recipes.constEnd() || clipKey == key) {
                    throw std::runtime_error("audio " + key.toStdString() + " names an unknown clip");
                }
                const QString clipPath = cachePath(m_cacheDir, clipKey, *clipRecipe);
                // The clip's lock is taken while this key's lock is still held. If the clip is
                // missing, it is made right here.
                const std::unique_lock<QMutex> clipLock = lockKey(clipKey);
                // The check is on the PCM twin, not the clip's main file, because the twin is what
                // gets appended.
                if (!QFileInfo::exists(clipPath + QStringLiteral(".pcm.wav"))) {
                    QDir().mkpath(QFileInfo(clipPath).path());
                    produce(clipKey, *clipRecipe, clipPath);
                }
                audio.appendWavFile(clipPath + QStringLiteral(".pcm.wav"));
            } else {
                audio.speak(part.value(QStringLiteral("voice")).toString(),
                            part.value(QStringLiteral("text")).toString());
            }
            // A part without "pause" gives toInt() 0.
            audio.pause(part.value(QStringLiteral("pause")).toInt());
        }
        // The PCM twin is always written. When the target is itself a .wav, the same bytes are
        // written a second time under the main name.
        const QString pcmPath = path + QStringLiteral(".pcm.wav");
        writeFile(pcmPath, audio.wav());
        if (path.endsWith(QLatin1String(".wav"))) {
            writeFile(path, audio.wav());
            return;
        }
        // sox reads the PCM twin and writes Ogg at compression level 3. The ".ogg" ending of the
        // partial name tells sox which format to write.
        QProcess sox;
        const QString partial = path + QStringLiteral(".part.ogg");
        sox.start(QStringLiteral("sox"), {pcmPath, QStringLiteral("-C"), QStringLiteral("3"), partial});
        // sox gets 120 seconds. A timeout, crash or non-zero exit removes the partial file and
        // throws.
        if (!sox.waitForFinished(120000) || sox.exitStatus() != QProcess::NormalExit || sox.exitCode() != 0) {
            sox.kill();
            QFile::remove(partial);
            throw std::runtime_error("sox could not encode " + key.toStdString());
        }
        QFile::remove(path);
        if (!QFile::rename(partial, path)) {
            throw std::runtime_error("cannot write " + path.toStdString());
        }
    } else {
        throw std::runtime_error("media " + key.toStdString() + " has no known recipe");
    }
}

} // namespace kobalin::service
