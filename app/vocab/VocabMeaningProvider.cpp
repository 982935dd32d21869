/*
 * Implements the vocabulary provider's web requests as coroutines and exposes them to QML. Saved
 * words flow from refillSavedWords into m_savedWords, which both getSaveWord and the savedWordList
 * fetch read. changed() reloads that list only while a screen watches it. Save and delete share
 * postForStatus, which turns an answer into statuses or a failure text. saveOrDelete wraps them
 * with the sign-in check and the isBusy flag.
 */
#include "vocab/VocabMeaningProvider.h"

#include "KobalinSettings.h"
#include "core/Log.h"
#include "core/WebApiRequest.h"
#include "platform/PluginRegistry.h"
#include "platform/PreferenceStore.h"
#include "session/PreferenceKeys.h"
#include "session/SessionHeader.h"
#include "vocab/WebVocabRecords.h"

#include <QJsonDocument>
#include <QPointer>
#include <QQmlEngine>
#include <QUrl>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace kobalin {

namespace {
// Maps an outcome to the text QML receives; failure and any unlisted value fall through the switch
// to "failure".
QString outcomeName(SaveOrDeleteOutcome::Kind kind) {
    switch (kind) {
    case SaveOrDeleteOutcome::Kind::notSignedIn:
        return u"notSignedIn"_s;
    case SaveOrDeleteOutcome::Kind::success:
        return u"success"_s;
    case SaveOrDeleteOutcome::Kind::failure:
        break;
    }
    return u"failure"_s;
}
} // namespace

// Only a null base URL selects the default; an empty but non-null string is kept as given. The
// list is parented to the provider.
VocabMeaningProvider::VocabMeaningProvider(PreferenceStore* preferences, QString webApiBaseUrl, QObject* parent)
    : QObject(parent), m_preferences(preferences),
      m_webApiBaseUrl(webApiBaseUrl.isNull() ? defaultWebApiBaseUrl() : std::move(webApiBaseUrl)),
      m_savedWordList(new LoadedList(this)) {
    m_savedWordList->setFetch([this] { return fetchSavedWordRows(); });
    // Reloading only while watched means an announcement with no saved-words screen open sends no
    // request.
    connect(this, &VocabMeaningProvider::changed, this, [this] {
        if (m_savedWordList->watched())
            m_savedWordList->reload();
    });
}

// QML singleton factory. Without a registry or a PreferenceStore, every preference reads as null,
// so saveOrDelete always answers notSignedIn.
VocabMeaningProvider* VocabMeaningProvider::create(QQmlEngine* engine, QJSEngine*) {
    const PluginRegistry* registry = PluginRegistry::of(engine);
    return new VocabMeaningProvider(registry ? registry->find<PreferenceStore>() : nullptr);
}

// Null both when there is no store and when the key is unset, so callers test only isNull.
QCoro::Task<QJsonValue> VocabMeaningProvider::preference(const char* key) {
    if (!m_preferences)
        co_return QJsonValue(QJsonValue::Null);
    const std::optional<QString> value = co_await m_preferences->read(QString::fromLatin1(key));
    if (!value)
        co_return QJsonValue(QJsonValue::Null);
    co_return QJsonValue(*value);
}

// Static and without session headers, unlike the saved-word, save and delete requests.
QCoro::Task<QList<VocabMeaningModel>> VocabMeaningProvider::getMeaning(QString webApiBaseUrl, QString word) {
    co_return co_await WebVocabRecords::postForRecords<VocabMeaningModel>(
        std::move(webApiBaseUrl), u"/api/app/get-meaning"_s, OrderedJson().add(u"word"_s, word));
}

QCoro::Task<QList<VocabMeaningModel>> VocabMeaningProvider::getMeaning(QString word) {
    return getMeaning(m_webApiBaseUrl, std::move(word));
}

// The failure text from the refill is dropped; callers get whatever m_savedWords holds afterwards.
QCoro::Task<QList<VocabList>> VocabMeaningProvider::getSaveWord() {
    co_await refillSavedWords();
    // A copy: QCoro 0.8 moves from a non-const lvalue given to co_return, which would empty the member.
    co_return QList<VocabList>(m_savedWords);
}

QCoro::Task<QString> VocabMeaningProvider::refillSavedWords() {
    const QJsonValue id = co_await preference(prefkey::userId);
    const WebRecords answer = co_await WebApiRequest::post(m_webApiBaseUrl, u"/api/app/saveword/get-saveword"_s,
                                                           OrderedJson().add(u"id"_s, id.toString(u"null"_s)),
                                                           co_await sessionHeaders(m_preferences));
    // A request that failed outright returns here, before the list is cleared, so savedWords and
    // its signal stay untouched.
    if (!answer.ok())
        co_return answer.failure;
    // The list is emptied once the answer has its outer shape, then refilled entry by entry.
    m_savedWords.clear();
    QString failure;
    // Example: five records whose third does not read leave two words in the list and return the
    // third's failure text.
    for (qsizetype i = 0; i < answer.records.size(); ++i) {
        std::optional<VocabList> saved =
            WebVocabRecords::readOne<VocabList>(answer.records, i, &failure, &VocabList::fromSavedWordJson);
        if (!saved) {
            WebApiRequest::logFailure(failure);
            break;
        }
        m_savedWords.append(*std::move(saved));
    }
    // Emitted after partial refills too, so bindings see the truncated list.
    emit savedWordsChanged();
    co_return failure;
}

QCoro::Task<LoadedList::Fetched> VocabMeaningProvider::fetchSavedWordRows() {
    // The provider may be destroyed while the refill is awaited; after that, nothing may touch
    // `this`, so an empty result is returned.
    const QPointer<VocabMeaningProvider> alive(this);
    const QString failure = co_await refillSavedWords();
    if (!alive)
        co_return {};
    if (!failure.isEmpty())
        co_return {std::nullopt, failure};
    co_return {QVariant(savedWordTexts()).toList(), QString()};
}

// Clearing first keeps the previous screen's rows from showing during the fetch; watching before
// the reload lets later changed() signals reach this viewer.
void VocabMeaningProvider::openSavedWords(QObject* viewer) {
    m_savedWordList->clear();
    m_savedWordList->watch(viewer);
    m_savedWordList->reload();
}

QCoro::Task<VocabSaveWordResult> VocabMeaningProvider::postForStatus(QString path, OrderedJson fields,
                                                                     RequestOwner owner) {
    const WebRecords answer = co_await WebApiRequest::post(m_webApiBaseUrl, std::move(path), std::move(fields),
                                                           co_await sessionHeaders(m_preferences), std::move(owner));
    VocabSaveWordResult result;
    result.failure = answer.failure;
    // A transport failure leaves statuses empty and result.failure set.
    if (!answer.ok())
        co_return result;
    if (auto statuses = WebVocabRecords::readEach<VocabSaveWordStatus>(answer.records, &result.failure))
        result.statuses = *std::move(statuses);
    else
        WebApiRequest::logFailure(result.failure);
    // An answer whose list was read but held nothing would otherwise carry neither statuses nor a
    // failure text.
    if (result.statuses.isEmpty() && result.failure.isEmpty()) {
        result.failure = u"the answer carried no status"_s;
        WebApiRequest::logFailure(result.failure);
    }
    co_return result;
}

QCoro::Task<VocabSaveWordResult> VocabMeaningProvider::saveWordCall(QString word, RequestOwner owner) {
    // The three preferences are read one after another; absent ones go into the body as JSON null.
    const QJsonValue id = co_await preference(prefkey::userId);
    const QJsonValue displayName = co_await preference(prefkey::userName);
    const QJsonValue picture = co_await preference(prefkey::userImage);
    co_return co_await postForStatus(u"/api/app/word/save"_s,
                                     OrderedJson()
                                         .add(u"word"_s, word)
                                         .add(u"id"_s, id)
                                         .add(u"displayName"_s, displayName)
                                         .add(u"picture"_s, picture),
                                     std::move(owner));
}

QCoro::Task<VocabSaveWordResult> VocabMeaningProvider::deleteWordCall(QString word, RequestOwner owner) {
    const QJsonValue id = co_await preference(prefkey::userId);
    const VocabSaveWordResult result = co_await postForStatus(
        u"/api/app/word/delete"_s, OrderedJson().add(u"word"_s, word).add(u"id"_s, id), std::move(owner));
    QStringList statuses;
    for (const VocabSaveWordStatus& status : result.statuses)
        statuses << status.status;
    // Logs the statuses joined by ", ", or the failure text when the answer gave none.
    logLine(u"delete word "_s + word + u": "_s + (statuses.isEmpty() ? result.failure : statuses.join(u", ")));
    co_return result;
}

QCoro::Task<SaveOrDeleteOutcome> VocabMeaningProvider::saveOrDelete(QString word, bool deleting,
                                                                    std::function<void()> sending, RequestOwner owner) {
    const QJsonValue id = co_await preference(prefkey::userId);
    // Checked before `sending`, so no dialog opens and isBusy stays false for a signed-out
    // learner.
    if (id.isNull())
        co_return SaveOrDeleteOutcome{SaveOrDeleteOutcome::Kind::notSignedIn, QString()};
    if (sending)
        sending();
    // isBusy brackets only the request itself; `sending` has already run.
    setBusy(true);
    VocabSaveWordResult result;
    if (deleting)
        result = co_await deleteWordCall(std::move(word), std::move(owner));
    else
        result = co_await saveWordCall(std::move(word), std::move(owner));
    setBusy(false);
    if (!result.succeeded())
        co_return SaveOrDeleteOutcome{SaveOrDeleteOutcome::Kind::failure, result.shownStatus()};
    co_return SaveOrDeleteOutcome{SaveOrDeleteOutcome::Kind::success, result.shownStatus()};
}

QString VocabMeaningProvider::webTranslatorLink(const QString& word) {
    // For example, "ice cream" becomes "ice%20cream" in the text parameter.
    return QString::fromUtf8(settings::webTranslatorUrl) + u"/?sl=en&tl=th&text="_s +
           QString::fromLatin1(QUrl::toPercentEncoding(word)) + u"&op=translate"_s;
}

QCoro::Task<QString> VocabMeaningProvider::savedWordsPageLink() {
    const QJsonValue id = co_await preference(prefkey::userId);
    co_return m_webApiBaseUrl + u"/saveword/"_s + QString::fromLatin1(QUrl::toPercentEncoding(id.toString(u"null"_s)));
}

QString VocabMeaningProvider::vocabChatUrl() {
    return QString::fromUtf8(settings::vocabChatUrl);
}

QCoro::QmlTask VocabMeaningProvider::meaning(const QString& word) {
    // Parameters are taken by value because a coroutine keeps reference parameters as references,
    // and `word` could be gone before the lookup resumes.
    return [](VocabMeaningProvider* self, QString lookedUp) -> QCoro::Task<QVariantList> {
        co_return meaningsForQml(co_await self->getMeaning(lookedUp));
    }(this, word);
}

QCoro::QmlTask VocabMeaningProvider::saveOrDeleteWord(const QString& word, bool deleting, QObject* owner) {
    // By value for the same reason as in meaning(); the QObject owner is wrapped as a RequestOwner
    // before the coroutine starts.
    return [](VocabMeaningProvider* self, QString shown, bool fromSavedWords,
              RequestOwner requestOwner) -> QCoro::Task<QVariantMap> {
        const SaveOrDeleteOutcome outcome = co_await self->saveOrDelete(
            std::move(shown), fromSavedWords, [self] { emit self->saveOrDeleteSending(); }, std::move(requestOwner));
        co_return QVariantMap{{u"outcome"_s, outcomeName(outcome.kind)}, {u"status"_s, outcome.status}};
    }(this, word, deleting, RequestOwner(owner));
}

QCoro::QmlTask VocabMeaningProvider::fetchSavedWordsPageLink() {
    return savedWordsPageLink();
}

void VocabMeaningProvider::logPassageClick() {
    logLine(u"click"_s);
}

void VocabMeaningProvider::notifyListeners() {
    emit changed();
}

// Emits only on a real change, so repeated calls with the same value stay silent.
void VocabMeaningProvider::setBusy(bool busy) {
    if (m_isBusy == busy)
        return;
    m_isBusy = busy;
    emit isBusyChanged();
}

} // namespace kobalin
