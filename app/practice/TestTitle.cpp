/*
 * Fetches a section's test catalogue from the service and records the test the learner taps.
 * getTestTitle reads the stored user id and session, posts them to the section's test-title
 * endpoint, decrypts each entry with the test-title key and sorts the result; fetch hands that
 * list to QML as plain values. chooseTest first sets the store's selected test, then writes the
 * identifier cut from its details link under the test-id preference.
 */
#include "practice/TestTitle.h"

#include "KobalinSettings.h"
#include "core/ServerVariable.h"
#include "crypto/Decoders.h"
#include "crypto/EncryptedRequest.h"
#include "platform/PluginRegistry.h"
#include "platform/PreferenceStore.h"
#include "practice/StoreAccess.h"
#include "practice/TestAndQuizProvider.h"
#include "practice/TestContentRules.h"
#include "practice/TestIdentifier.h"
#include "session/PreferenceKeys.h"

#include <QQmlEngine>

namespace kobalin {

TestTitle::TestTitle(PreferenceStore* preferences, TestAndQuizProvider* store, ServerVariable server, QObject* parent)
    : QObject(parent), m_preferences(preferences), m_store(store), m_server(std::move(server)) {}

// Without a plugin registry the preference store is null; getTestTitle then sends the literal
// "null" for both fields, and chooseTest skips the write.
TestTitle* TestTitle::create(QQmlEngine* engine, QJSEngine*) {
    const PluginRegistry* registry = PluginRegistry::of(engine);
    return new TestTitle(registry ? registry->find<PreferenceStore>() : nullptr,
                         singletonOf<TestAndQuizProvider>(engine, "TestAndQuizProvider"));
}

QCoro::Task<QList<ActualTestTitleDataModel>> TestTitle::getTestTitle(QString sectionName, RequestOwner owner) {
    // "null" is kept when there is no preference store or the key holds no value, so the request
    // still goes out.
    QString userId = QStringLiteral("null");
    QString session = QStringLiteral("null");
    if (m_preferences) {
        userId = (co_await m_preferences->read(QString::fromLatin1(prefkey::userId))).value_or(userId);
        session = (co_await m_preferences->read(QString::fromLatin1(prefkey::userSession))).value_or(session);
    }
    const auto envelope = co_await postForEnvelope(
        m_server.endpoint(QStringLiteral("/v2/test-and-quiz/test/test-title/") + sectionName),
        OrderedJson().add(QStringLiteral("id"), userId).add(QStringLiteral("session"), session), std::move(owner));
    // A failed post gives no envelope; the empty list goes back without decrypting or sorting
    // anything.
    if (!envelope)
        co_return {};
    // Each entry is decrypted with its own IV under the one fixed test-title key.
    QList<ActualTestTitleDataModel> tests = envelope->decodeEach([](QByteArrayView ciphertext, const QString& iv) {
        return decryptTestTitle(ciphertext, iv, QByteArrayView(settings::testTitleKey));
    });
    sortCatalogue(tests);
    co_return tests;
}

QCoro::QmlTask TestTitle::fetch(const QString& sectionName, QObject* owner) {
    // The lambda captures nothing and takes its inputs as parameters, so section and owner are
    // copied into the coroutine frame instead of referring to fetch's arguments, which end when
    // fetch returns.
    return [](TestTitle* self, QString section, RequestOwner requestOwner) -> QCoro::Task<QVariantList> {
        QVariantList list;
        for (const ActualTestTitleDataModel& test : co_await self->getTestTitle(section, std::move(requestOwner)))
            list.append(QVariant::fromValue(test));
        co_return list;
    }(this, sectionName, RequestOwner(owner));
}

QCoro::Task<> TestTitle::chooseTest(ActualTestTitleDataModel test) {
    // The store is set before the await, so the chosen test is there even when no preference store
    // exists to hold the identifier.
    if (m_store)
        m_store->setSelectedTest({test});
    const QString identifier =
        catalogueTestIdentifier(test.detailsLink, QString::fromUtf8(settings::legacyContentBaseUrl));
    // The write is awaited, so a caller that awaits choose knows testId is stored before the next
    // screen reads it.
    if (m_preferences)
        co_await m_preferences->write(QString::fromLatin1(prefkey::testId), identifier);
}

QCoro::QmlTask TestTitle::choose(const QVariant& test) {
    return chooseTest(test.value<ActualTestTitleDataModel>());
}

} // namespace kobalin
