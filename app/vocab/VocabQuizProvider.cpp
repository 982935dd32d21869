/*
 * Holds the vocabulary quiz for QML and draws each question by shuffling the pool in place and
 * taking its front. appendToPool grows the pool. start and next reset the pick and the translation
 * flag and then call randomQuiz, which fills the choices and the answer. select, submit and
 * toggleTranslation change the question's state, and markOf reads it back. questionChanged and
 * changed tell QML to refresh. lookUp lets QML await a word's headword and translation, fetched
 * through the meaning service.
 */
#include "vocab/VocabQuizProvider.h"

#include "core/Log.h"
#include "core/WebApiRequest.h"
#include "vocab/VocabMeaningProvider.h"
#include "vocab/WebVocabRecords.h"

#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace kobalin {

namespace {

// Walks from the last index down and swaps position i with a j drawn from 0..i, so every order is
// equally likely. Lists of zero or one word are left as they are. For three words, i=2 draws j
// from 0..2, then i=1 draws j from 0..1.
void fisherYatesShuffle(QStringList& words, QRandomGenerator& generator) {
    for (qsizetype i = words.size() - 1; i > 0; --i) {
        const auto j = static_cast<qsizetype>(generator.bounded(static_cast<quint64>(i) + 1));
        words.swapItemsAt(i, j);
    }
}

} // namespace

// Only a null string falls back to the default base. An empty, non-null string is kept as given.
VocabQuizProvider::VocabQuizProvider(QString webApiBaseUrl, QObject* parent)
    : QObject(parent), m_webApiBaseUrl(webApiBaseUrl.isNull() ? defaultWebApiBaseUrl() : std::move(webApiBaseUrl)) {}

VocabQuizProvider* VocabQuizProvider::create(QQmlEngine*, QJSEngine*) {
    return new VocabQuizProvider();
}

void VocabQuizProvider::appendToPool(const QStringList& words) {
    if (words.isEmpty())
        return;
    m_wordPool += words;
    emit wordPoolChanged();
}

QString VocabQuizProvider::randomQuiz() {
    // Each call seeds its own generator. The overload taking a generator lets callers supply a
    // fixed one for repeatable draws.
    QRandomGenerator generator = QRandomGenerator::securelySeeded();
    return randomQuiz(generator);
}

QString VocabQuizProvider::randomQuiz(QRandomGenerator& generator) {
    // The size check comes before any state change, so a refused draw leaves the previous
    // question, its pick and its submission untouched.
    if (m_wordPool.size() < choiceCount) {
        const QString tooFew = u"ต้องมีคำศัพท์อย่างน้อย 3 คำ"_s;
        logLine(tooFew + u" (the quiz pool has %1)"_s.arg(m_wordPool.size()));
        return tooFew;
    }
    m_isSubmitted = false;
    // The pool itself is reordered, which is why wordPoolChanged is emitted below as well as
    // questionChanged.
    fisherYatesShuffle(m_wordPool, generator);
    m_choiceWords = m_wordPool.first(choiceCount);
    // The answer is taken before the choices are shuffled, so it lands at a random position. If
    // the pool holds a word twice, two choices can share its text.
    m_answerWord = m_choiceWords.first();
    fisherYatesShuffle(m_choiceWords, generator);
    emit wordPoolChanged();
    emit questionChanged();
    return QString();
}

QString VocabQuizProvider::start() {
    m_selectedIndex = noSelection;
    m_showEnglish = false;
    emit questionChanged();
    return randomQuiz();
}

// Before any successful draw the choices list is empty, so every index is refused.
bool VocabQuizProvider::select(int index) {
    if (m_isSubmitted || index < 0 || index >= m_choiceWords.size())
        return false;
    m_selectedIndex = index;
    emit questionChanged();
    emit changed();
    return true;
}

void VocabQuizProvider::submit() {
    m_isSubmitted = true;
    emit questionChanged();
    emit changed();
}

void VocabQuizProvider::toggleTranslation() {
    m_showEnglish = !m_showEnglish;
    emit questionChanged();
    emit changed();
}

QString VocabQuizProvider::next() {
    // Submission is cleared here before the draw, so even a refused draw leaves the question
    // unsubmitted.
    m_isSubmitted = false;
    m_showEnglish = false;
    m_selectedIndex = noSelection;
    const QString failure = randomQuiz();
    emit questionChanged();
    emit changed();
    return failure;
}

// Compares text, not position, so a duplicated answer word marks every copy "correct".
QString VocabQuizProvider::markOf(int index) const {
    if (!m_isSubmitted || index < 0 || index >= m_choiceWords.size())
        return QString();
    return m_choiceWords.at(index) == m_answerWord ? u"correct"_s : u"wrong"_s;
}

// Only the first entry is consulted, and each field falls back on its own. An entry "run" with an
// empty translation gives {"run", word}.
QuizWordText VocabQuizProvider::quizWordText(const QString& word, const QList<VocabMeaningModel>& entries) {
    if (entries.isEmpty())
        return {word, word};
    const VocabMeaningModel& first = entries.first();
    return {first.entry.isEmpty() ? word : first.entry, first.translation.isEmpty() ? word : first.translation};
}

QCoro::Task<QuizWordText> VocabQuizProvider::quizWordText(QString word) {
    const QList<VocabMeaningModel> entries = co_await VocabMeaningProvider::getMeaning(m_webApiBaseUrl, word);
    co_return quizWordText(word, entries);
}

QCoro::QmlTask VocabQuizProvider::lookUp(const QString& word) {
    // The object and the word are passed as parameters rather than captured. A coroutine's frame
    // keeps its parameters, while a lambda's captures die with the closure once the call returns.
    // The object must outlive the task.
    return [](VocabQuizProvider* self, QString lookedUp) -> QCoro::Task<QVariantMap> {
        const QuizWordText text = co_await self->quizWordText(lookedUp);
        co_return QVariantMap{{u"word"_s, lookedUp}, {u"entry"_s, text.entry}, {u"translation"_s, text.translation}};
    }(this, word);
}

} // namespace kobalin
