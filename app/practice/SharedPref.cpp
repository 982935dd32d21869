/*
 * Reads, writes and removes the one preference key that holds the resume record, stored as JSON
 * text.
 */
#include "practice/SharedPref.h"

#include "platform/PreferenceStore.h"
#include "session/PreferenceKeys.h"

#include <QJsonDocument>

namespace kobalin {

QCoro::Task<> SharedPref::save(OrderedJson cache) {
    co_await m_store.write(QString::fromLatin1(prefkey::testCache), QString::fromUtf8(cache.toJson()));
}

QCoro::Task<QVariant> SharedPref::read() {
    const std::optional<QString> text = co_await m_store.read(QString::fromLatin1(prefkey::testCache));
    // A missing key and a stored text that is not a JSON object both give the same empty QString.
    if (!text)
        co_return QVariant(QString());
    const QJsonDocument document = QJsonDocument::fromJson(text->toUtf8());
    if (!document.isObject())
        co_return QVariant(QString());
    co_return QVariant(document.object());
}

QCoro::Task<> SharedPref::remove() {
    co_await m_store.remove(QString::fromLatin1(prefkey::testCache));
}

} // namespace kobalin
