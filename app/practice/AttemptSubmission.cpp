/*
 * Finishes and saves attempts. save reads everything from the attempt first, builds the request
 * through GetAnswerRecord and sends it directly or through the PendingSaves queue. With a queue, a
 * failed send becomes the last kept save, which makes savePending true, and retry clears it once
 * the queue no longer holds that request. attemptSaved comes from the queue's confirmed signal, or
 * from a successful direct send.
 */
#include "practice/AttemptSubmission.h"

#include "platform/PluginRegistry.h"
#include "platform/PreferenceStore.h"
#include "practice/Attempt.h"
#include "practice/QuestionPages.h"
#include "practice/StoreAccess.h"
#include "records/GetAnswerRecord.h"
#include "records/PendingSaves.h"

#include <QJsonValue>

#include <utility>

namespace kobalin {

AttemptSubmission::AttemptSubmission(PreferenceStore* preferences, ServerVariable server, PendingSaves* pending,
                                     QObject* parent)
    : QObject(parent), m_preferences(preferences), m_server(std::move(server)), m_pending(pending) {
    // Every save the kept-save queue sees confirmed is announced: the first try, a retry from the score screen, or
    // a kept save sent again at start-up.
    if (m_pending)
        connect(m_pending, &PendingSaves::confirmed, this, &AttemptSubmission::announceSaved);
}

AttemptSubmission* AttemptSubmission::create(QQmlEngine* engine, QJSEngine*) {
    const PluginRegistry* registry = PluginRegistry::of(engine);
    // With no registry or no store, the submission is still built, with a null preference store.
    return new AttemptSubmission(registry ? registry->find<PreferenceStore>() : nullptr, ServerVariable::fromSettings(),
                                 singletonOf<PendingSaves>(engine, "PendingSaves"));
}

void AttemptSubmission::finish(Attempt* attempt) {
    // Forgets the previous kept save so savePending speaks only of the attempt now ending; that
    // save stays in the queue.
    setLastKept(std::nullopt);
    if (!attempt)
        return;
    attempt->setTestStatus(TestStatus::justFinished);
    attempt->notifyListeners();
}

void AttemptSubmission::setLastKept(std::optional<KeptSave> kept) {
    const bool wasPending = savePending();
    m_lastKept = std::move(kept);
    // Emits only on a change between none and some; replacing one kept save with another emits
    // nothing.
    if (wasPending != savePending())
        emit savePendingChanged();
}

void AttemptSubmission::announceSaved(const RecordSave& save) {
    emit attemptSaved(kindOf(save), idOf(save));
}

void AttemptSubmission::announceBlanks(const RecordSave& save, const QStringList& blankLabels) {
    if (!blankLabels.isEmpty())
        emit blanksSaved(save, blankLabels);
}

ActionType AttemptSubmission::kindOf(const RecordSave& save) {
    if (save.endpoint == QLatin1String("save-quiz-from-test"))
        return ActionType::quizFromTest;
    const QString part = save.value(QStringLiteral("part")).toString();
    // Example: part "Listening" or "Reading" is a full test; a quiz part such as "Part5" is a
    // normal quiz.
    return part == QLatin1String("Listening") || part == QLatin1String("Reading") ? ActionType::test
                                                                                  : ActionType::normalQuiz;
}

QString AttemptSubmission::idOf(const RecordSave& save) {
    return save.value(QStringLiteral("testid")).toString();
}

OrderedJson AttemptSubmission::clockTimeUse(const Attempt& attempt) {
    return OrderedJson()
        .add(QStringLiteral("userOnTime"), userontimereading::recordText(attempt.onTimeStatus()))
        .add(QStringLiteral("timeUse"), attempt.timeUse())
        .add(QStringLiteral("expectedTime"), attempt.expectedTime());
}

QCoro::Task<QString> AttemptSubmission::save(const Attempt& attempt, bool listeningBar, QStringList blankLabels) {
    // Everything sent is read here, before the first wait: the attempt's screen may go while the save is out.
    GetAnswerRecord saver(m_preferences, m_server);
    const QJsonArray answers = attempt.userAnswers();
    const QJsonArray scores = attempt.userScores();
    const ActionType kind = attempt.actionType();
    const OrderedJson clock = clockTimeUse(attempt);
    const QString quizPart = attempt.selectedQuizPart().remove(QLatin1Char(' '));
    const QString quizTitle = attempt.quizFromTestId();
    RecordSave request;
    if (kind == ActionType::test || kind == ActionType::normalQuiz) {
        QString part = listeningBar ? QStringLiteral("Listening") : QStringLiteral("Reading");
        if (kind == ActionType::normalQuiz)
            part = quizPart;
        // With the Listening bar the time record is only an empty userOnTime, whatever the kind;
        // otherwise the three Reading clock fields are sent.
        const OrderedJson timeUse = listeningBar ? OrderedJson().add(QStringLiteral("userOnTime"), QString()) : clock;
        request = co_await saver.answerSave(answers, part, scores, timeUse);
    } else {
        request = co_await saver.quizFromTestSave(answers, quizTitle, scores, clock);
    }
    // Without a queue a failure is not kept, so savePending stays false, and success is announced
    // here.
    if (!m_pending) {
        const QString result = co_await saver.send(request);
        if (result == QLatin1String("success")) {
            announceSaved(request);
            announceBlanks(request, blankLabels);
        }
        co_return result;
    }
    const QString result = co_await m_pending->send(request);
    // On failure the request is kept with its blanks for retry; attemptSaved for a success arrives
    // through the queue's confirmed signal.
    if (result != QLatin1String("success"))
        setLastKept(KeptSave{request, blankLabels});
    else
        announceBlanks(request, blankLabels);
    co_return result;
}

QCoro::QmlTask AttemptSubmission::saveAttempt(const Attempt* attempt, bool listeningBar, const QVariantList& pages) {
    // A null attempt completes at once with "fail", keeping nothing.
    if (!attempt)
        return []() -> QCoro::Task<QString> { co_return QStringLiteral("fail"); }();
    return save(*attempt, listeningBar, questionpages::blankLabels(pages, attempt->userAnswers()));
}

QCoro::Task<QString> AttemptSubmission::retry() {
    if (m_pending && m_lastKept) {
        co_await m_pending->retry();
        // m_lastKept is checked again because a finish or save may replace it during the wait;
        // blanks are announced once the queue no longer holds the request.
        if (m_lastKept && !m_pending->holds(m_lastKept->save)) {
            const KeptSave kept = *m_lastKept;
            setLastKept(std::nullopt);
            announceBlanks(kept.save, kept.blankLabels);
        }
    }
    // With no queue or nothing kept, the answer is "success" at once.
    co_return savePending() ? QStringLiteral("fail") : QStringLiteral("success");
}

QCoro::QmlTask AttemptSubmission::retrySave() {
    return retry();
}

} // namespace kobalin
