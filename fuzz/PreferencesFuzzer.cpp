// Input: the bytes of the preferences file. The store opens it (moving it aside when QSettings cannot read it)
// and every key is read as the application reads it; the resume record's text goes through its reader and its
// score list is counted.
#include "FuzzSupport.h"
#include "content/AnswerSheet.h"
#include "core/PreferencesFile.h"
#include "practice/TestCache.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

using namespace kobalin;

namespace {

QTemporaryDir& folder() {
    static QTemporaryDir dir;
    if (!dir.isValid())
        std::abort();
    return dir;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLog();
    // A new name every time: QSettings caches what it read by file name and modification time.
    static quint64 run = 0;
    const QString path = folder().filePath(QStringLiteral("preferences-%1.ini").arg(++run));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(fuzz::bytes(data, size).toByteArray()) != qint64(size))
            std::abort();
    }
    {
        const PreferencesFile preferences(path);
        for (const char* key : {"userId", "userName", "userImage", "testId", "userSession"})
            (void)preferences.value(QLatin1StringView(key));
        const QJsonDocument cache =
            QJsonDocument::fromJson(preferences.value(QStringLiteral("testCache")).value_or(QString()).toUtf8());
        QString error;
        if (const std::optional<TestCache> resumed =
                cache.isObject() ? TestCache::fromJson(cache.object(), &error) : std::nullopt)
            (void)answersheet::totalCorrect(resumed->scores());
    }
    for (const QString& name : QDir(folder().path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
        QFile::remove(folder().filePath(name));
    return 0;
}
