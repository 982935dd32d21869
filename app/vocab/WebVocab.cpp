/*
 * Serves the vocabulary collections to QML: it reads the stored user id, sends it with each
 * catalogue or list request, and decides what a collection tap does. The coroutines return typed
 * records, and the QmlTask wrappers turn them into QVariant lists, string lists or enum names for
 * QML. A missing preference store makes every user id read absent.
 */
#include "vocab/WebVocab.h"

#include "KobalinSettings.h"
#include "core/WebApiRequest.h"
#include "platform/PluginRegistry.h"
#include "platform/PreferenceStore.h"
#include "session/PreferenceKeys.h"
#include "vocab/WebVocabRecords.h"

#include <QMetaEnum>
#include <QQmlEngine>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace kobalin {

namespace {
// User ids of this many characters or fewer are refused.
constexpr qsizetype longestRefusedUserId = 5;
} // namespace

WebVocab::WebVocab(PreferenceStore* preferences, QString webApiBaseUrl, QObject* parent)
    : QObject(parent), m_preferences(preferences),
      m_webApiBaseUrl(webApiBaseUrl.isNull() ? defaultWebApiBaseUrl() : std::move(webApiBaseUrl)) {}

// Without a registry or a registered PreferenceStore the object holds null preferences. Every
// request then sends no id, and collectionAccess answers signIn.
WebVocab* WebVocab::create(QQmlEngine* engine, QJSEngine*) {
    const PluginRegistry* registry = PluginRegistry::of(engine);
    return new WebVocab(registry ? registry->find<PreferenceStore>() : nullptr);
}

QCoro::Task<std::optional<QString>> WebVocab::userId() {
    if (!m_preferences)
        co_return std::nullopt;
    co_return co_await m_preferences->read(QString::fromLatin1(prefkey::userId));
}

QCoro::Task<QList<VocabTitleModel>> WebVocab::readVocabTitles(QString path) {
    const std::optional<QString> id = co_await userId();
    // An absent id is sent as JSON null here, unlike readVocabList, which sends the text "null".
    const QJsonValue userID = id ? QJsonValue(*id) : QJsonValue(QJsonValue::Null);
    co_return co_await WebVocabRecords::postForRecords<VocabTitleModel>(
        m_webApiBaseUrl, path, OrderedJson().add(u"request"_s, OrderedJson().add(u"userID"_s, userID)));
}

QCoro::Task<QList<VocabList>> WebVocab::readVocabList(QString name) {
    const std::optional<QString> id = co_await userId();
    co_return co_await WebVocabRecords::postForRecords<VocabList>(
        m_webApiBaseUrl, u"/api/app/get-vocab"_s,
        OrderedJson().add(u"id"_s, id.value_or(u"null"_s)).add(u"name"_s, name));
}

QCoro::Task<WebVocab::CollectionAccess> WebVocab::collectionAccess() {
    const std::optional<QString> id = co_await userId();
    if (!id)
        co_return CollectionAccess::signIn;
    // For example, "12345" gives nothing and "123456" opens the collection.
    co_return id->size() > longestRefusedUserId ? CollectionAccess::open : CollectionAccess::nothing;
}

// The premium title must match exactly, while the other three only need to appear somewhere in the
// title.
bool WebVocab::showsPdf(const QString& title) {
    if (title == u"คำศัพท์ TOEIC Premium"_s)
        return false;
    for (const QString& part : {u"Oxford"_s, u"รวมทุกคำ"_s, u"เฉพาะ"_s}) {
        if (title.contains(part))
            return false;
    }
    return true;
}

QString WebVocab::vocabularyPageUrl() {
    return QString::fromUtf8(settings::knowledgeSiteBaseUrl) + u"/toeic-vocabulary-from-real-test/"_s;
}

QCoro::QmlTask WebVocab::vocabTitles(const QString& path) {
    return [](WebVocab* self, QString at) -> QCoro::Task<QVariantList> {
        QVariantList titles;
        for (const VocabTitleModel& list : co_await self->readVocabTitles(at))
            titles << QVariantMap{{u"image"_s, list.image}, {u"name"_s, list.name}, {u"title"_s, list.title}};
        co_return titles;
    }(this, path);
}

QCoro::QmlTask WebVocab::vocabList(const QString& name) {
    return [](WebVocab* self, QString list) -> QCoro::Task<QStringList> {
        co_return wordsOf(co_await self->readVocabList(list));
    }(this, name);
}

QCoro::QmlTask WebVocab::checkCollectionAccess() {
    return [](WebVocab* self) -> QCoro::Task<QString> {
        const CollectionAccess access = co_await self->collectionAccess();
        // valueToKey gives the enumerator's declared name, so CollectionAccess::open becomes
        // "open".
        co_return QString::fromLatin1(QMetaEnum::fromType<CollectionAccess>().valueToKey(static_cast<int>(access)));
    }(this);
}

} // namespace kobalin
