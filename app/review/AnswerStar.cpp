/*
 * Runs the star's tap as one coroutine. tap() starts tapped() without waiting for it. busy stays
 * set for the whole sequence, so overlapping taps are dropped. The QPointer is checked after every
 * await because the review may be destroyed meanwhile.
 */
#include "review/AnswerStar.h"

#include "records/FavAnswerProvider.h"
#include "records/GetTestFavAnswer.h"
#include "review/ReviewText.h"

namespace kobalin {

AnswerStar::AnswerStar(QObject* parent) : QObject(parent) {}

void AnswerStar::tap() {
    tapped();
}

QCoro::Task<> AnswerStar::tapped() {
    if (m_busy || !m_requests)
        co_return;
    const QPointer<AnswerStar> self(this);
    setBusy(true);
    const QString testId = ReviewText::savedAnswerTestId(m_question);
    if (!m_saved) {
        // Only the exact text "success" marks the star. Any other result leaves it grey, and the
        // tap carries on.
        const QString result =
            co_await m_requests->saveTestFavAnswer(m_part, ReviewText::label(m_question), m_displayTitle, testId);
        if (!self)
            co_return;
        if (result == QLatin1String("success"))
            setSaved(true);
    }
    // From the saved answers, deletion runs even when the save above was skipped or failed. Its
    // result is not examined.
    if (m_fromSavedAnswers && m_favourites) {
        co_await m_requests->deleteFavAnswer(m_part, ReviewText::label(m_question), m_favourites->selectedDocId());
        if (!self)
            co_return;
        co_await m_favourites->refreshData(m_part);
        if (!self)
            co_return;
        setBusy(false);
        emit closeRequested(); // last: the review may go away with it
        co_return;
    }
    setBusy(false);
}

void AnswerStar::setSaved(bool saved) {
    if (m_saved == saved)
        return;
    m_saved = saved;
    emit savedChanged();
}

void AnswerStar::setBusy(bool busy) {
    if (m_busy == busy)
        return;
    m_busy = busy;
    emit busyChanged();
}

} // namespace kobalin
