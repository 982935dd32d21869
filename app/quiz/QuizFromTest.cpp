/*
 * Holds one test per visit and cuts its sections into those taken as a quiz and the rest, using
 * records fetched from the service. getTestFromQuizData reuses or downloads the test, checks it,
 * keeps it in the m_held fields, then empties and refills the record store's records and sections.
 * followSaves links a submission's save signal to reloadTaken, which fetches only the records
 * again and leaves the held test as it is. forgetTest empties the held test, so the next
 * getTestFromQuizData downloads it again.
 */
#include "quiz/QuizFromTest.h"

#include "KobalinSettings.h"
#include "content/QuestionsForQml.h"
#include "platform/PluginRegistry.h"
#include "platform/PreferenceStore.h"
#include "practice/AttemptSubmission.h"
#include "practice/GetListeningTest.h"
#include "practice/GetReadingTest.h"
#include "practice/StoreAccess.h"
#include "practice/TestIdentifier.h"
#include "quiz/QuizFromTestSections.h"
#include "records/GetAnswerRecord.h"
#include "records/RecordAnswerProvider.h"
#include "session/PreferenceKeys.h"

namespace kobalin {

QuizFromTest::QuizFromTest(PreferenceStore* preferences, RecordAnswerProvider* records, ServerVariable server,
                           QObject* parent)
    : QObject(parent), m_preferences(preferences), m_records(records), m_server(std::move(server)) {}

// The preference store comes from the engine's plugin registry and is null when there is none; the
// record provider and the submission are looked up as QML singletons.
QuizFromTest* QuizFromTest::create(QQmlEngine* engine, QJSEngine*) {
    const PluginRegistry* registry = PluginRegistry::of(engine);
    auto* quizFromTest = new QuizFromTest(registry ? registry->find<PreferenceStore>() : nullptr,
                                          singletonOf<RecordAnswerProvider>(engine, "RecordAnswerProvider"));
    quizFromTest->followSaves(singletonOf<AttemptSubmission>(engine, "AttemptSubmission"));
    return quizFromTest;
}

void QuizFromTest::forgetTest() {
    // Emptying m_heldSections alone already defeats the reuse check in getTestFromQuizData, which
    // needs a non-empty list, and it makes heldSections return an empty list.
    m_heldLink.clear();
    m_heldSections.clear();
}

void QuizFromTest::followSaves(const AttemptSubmission* submission) {
    if (!submission)
        return;
    connect(submission, &AttemptSubmission::attemptSaved, this, [this](ActionType kind) {
        // Saves of other kinds, or saves made while no test is held, leave the records alone. The
        // returned task is dropped, so the reload runs without anyone awaiting it.
        if (kind == ActionType::quizFromTest && !m_heldSections.isEmpty())
            reloadTaken();
    });
}

QCoro::Task<> QuizFromTest::reloadTaken() {
    // The object may be destroyed while the request is out, so no member is touched after the
    // co_await until this guard is checked.
    const QPointer<QuizFromTest> alive(this);
    GetAnswerRecord requests(m_preferences, m_server);
    const QList<FinishQuizModel> records = co_await requests.getQuizFromTestCloud(RequestOwner(this));
    if (!alive)
        co_return;
    // m_records is a QPointer, so it is null once the provider has gone and the records are then
    // dropped.
    if (m_records)
        m_records->setQuizFromTestRecords(records);
    emit takenChanged();
}

QList<QuizTopSectionDataAndQuestionDetailsModel> QuizFromTest::heldSections(bool showDone) const {
    const QList<FinishQuizModel> records = m_records ? m_records->quizFromTestRecords() : QList<FinishQuizModel>();
    return selectQuizFromTestSections(m_heldSections, takenQuizTitles(records), showDone);
}

QCoro::Task<QuizFromTestResult> QuizFromTest::getTestFromQuizData(QString detailsLink, bool showDone, TestPart section,
                                                                  RequestOwner owner) {
    // This object may go while a request is out: its answer then changes nothing and asks for nothing more.
    const QPointer<QuizFromTest> alive(this);
    TestContent content;
    // Reuse needs the same link and the same part: the same link asked for as Listening after
    // Reading downloads again.
    if (detailsLink == m_heldLink && section == m_heldSection && !m_heldSections.isEmpty()) {
        // As the loader would: the records asked for below are those of this test.
        // The identifier is a named value: GCC 12 destroys a temporary chosen by ?: inside a co_await twice.
        const QString legacy = QString::fromUtf8(settings::legacyContentBaseUrl);
        const QString testId = section == TestPart::reading ? readingTestIdentifier(detailsLink, legacy)
                                                            : listeningTestIdentifier(detailsLink, legacy);
        // The write is awaited so that it has finished before the records request below starts.
        if (m_preferences)
            co_await m_preferences->write(QString::fromLatin1(prefkey::testId), testId);
        content.sections = m_heldSections;
    } else if (section == TestPart::reading) {
        GetReadingTest loader(m_preferences, m_server);
        content = co_await loader.loadReadingTest(detailsLink, owner);
    } else {
        GetListeningTest loader(m_preferences, m_server);
        content = co_await loader.loadListeningTest(detailsLink, owner);
    }
    QuizFromTestResult result;
    // The loader's failure is kept unless this object has gone, in which case it becomes the
    // cancelled failure.
    result.failure = content.failure;
    if (!alive) {
        result.failure = ServiceClient::cancelledFailure();
        co_return result;
    }
    // The held test changes only after the load and the check both succeed, so a failed call keeps
    // the previous held test for reuse.
    if (!result.ok() || !checkQuizFromTestSections(content.sections, &result.failure))
        co_return result;
    m_heldLink = detailsLink;
    m_heldSection = section;
    m_heldSections = content.sections;

    // The store's records are emptied first, so that during the fetch no screen cuts the new test
    // with the old test's records.
    if (m_records)
        m_records->setQuizFromTestRecords({});
    GetAnswerRecord requests(m_preferences, m_server);
    // owner is moved here because nothing after this line uses it.
    const QList<FinishQuizModel> records = co_await requests.getQuizFromTestCloud(std::move(owner));
    if (!alive) {
        result.failure = ServiceClient::cancelledFailure();
        co_return result;
    }
    if (m_records)
        m_records->setQuizFromTestRecords(records);

    // The cut uses the records just fetched, not what the store held before.
    result.sections = selectQuizFromTestSections(content.sections, takenQuizTitles(records), showDone);
    if (m_records)
        m_records->setQuizFromTestSections(result.sections);
    co_return result;
}

QCoro::QmlTask QuizFromTest::fetchTestFromQuizData(const QString& detailsLink, bool showDone,
                                                   testpart::TestPart section) {
    // The arguments are taken by value because the coroutine runs past this call, and the const
    // reference detailsLink could otherwise dangle. The owner is the default, so the requests are
    // not tied to any QML object.
    return [](QuizFromTest* self, QString link, bool done, TestPart part) -> QCoro::Task<QVariantMap> {
        const QuizFromTestResult result = co_await self->getTestFromQuizData(link, done, part);
        if (!result.ok())
            co_return QVariantMap{{QStringLiteral("failure"), result.failure}};
        co_return QVariantMap{{QStringLiteral("sections"), sectionsForQml(result.sections)}};
    }(this, detailsLink, showDone, section);
}

} // namespace kobalin
