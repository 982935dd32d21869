// Application-wide store of the vocabulary quiz: the word pool the " Quiz" actions append to, and the question
// in front of the learner (three words, the one asked for, the pick, whether it was submitted, and whether the
// choices show their English headword). Its operations announce a change (changed()) where the quiz screen must
// rebuild: a pick, a submit, the translate toggle and the next question.
#pragma once

#include "vocab/VocabMeaningModel.h"

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QObject>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace kobalin {

// The texts a quiz shows for one word: the first dictionary entry's headword and translation, each the word
// itself when the lookup gave no entry or the entry has no such text.
struct QuizWordText {
    QString entry;
    QString translation;
};

class VocabQuizProvider : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(QStringList wordPool READ wordPool NOTIFY wordPoolChanged)
    Q_PROPERTY(QStringList choiceWords READ choiceWords NOTIFY questionChanged)
    Q_PROPERTY(QString answerWord READ answerWord NOTIFY questionChanged)
    // Position (0-2) of the picked choice; noSelection when none.
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY questionChanged)
    Q_PROPERTY(bool isSubmitted READ isSubmitted NOTIFY questionChanged)
    Q_PROPERTY(bool showEnglish READ showEnglish NOTIFY questionChanged)

public:
    static constexpr int noSelection = 10;
    static constexpr qsizetype choiceCount = 3;

    explicit VocabQuizProvider(QString webApiBaseUrl = QString(), QObject* parent = nullptr);
    static VocabQuizProvider* create(QQmlEngine* engine, QJSEngine*);

    void setWebApiBaseUrl(const QString& base) { m_webApiBaseUrl = base; }

    // " Quiz" on a list: its words join the pool, in order, after those already there (repeats included).
    Q_INVOKABLE void appendToPool(const QStringList& words);

    // Draws a question from the pool: a Fisher-Yates shuffle of the pool, its first three words as the choices,
    // the first of them as the answer, then a shuffle of the choices. Uses a fresh, securely seeded generator.
    // Returns "" on success; with fewer than three words in the pool nothing changes and the message
    // "ต้องมีคำศัพท์อย่างน้อย 3 คำ" is returned (and logged).
    Q_INVOKABLE QString randomQuiz();
    QString randomQuiz(QRandomGenerator& generator);

    // The quiz screen opens: no pick, Thai translations, a new question. Returns randomQuiz's answer.
    Q_INVOKABLE QString start();
    // A tap on choice `index` before submission picks it; after submission picks nothing (the choice opens its
    // meaning instead). Returns whether it was picked.
    Q_INVOKABLE bool select(int index);
    // The submit bar: reveals the marks, with or without a pick.
    Q_INVOKABLE void submit();
    // The translate button: choices switch between Thai translations and English headwords.
    Q_INVOKABLE void toggleTranslation();
    // The forward arrow: a new, unsubmitted question with no pick, in Thai. Returns randomQuiz's answer.
    Q_INVOKABLE QString next();

    // The mark of choice `index`: "" before submission; after it "correct" for a choice whose word is the
    // answer word, "wrong" otherwise, whatever the pick.
    Q_INVOKABLE QString markOf(int index) const;

    // The headword and translation a quiz shows for `word`.
    QCoro::Task<QuizWordText> quizWordText(QString word);
    static QuizWordText quizWordText(const QString& word, const QList<VocabMeaningModel>& entries);
    // QML face: {"word" (the word looked up), "entry", "translation"}.
    Q_INVOKABLE QCoro::QmlTask lookUp(const QString& word);

    QStringList wordPool() const { return m_wordPool; }
    QStringList choiceWords() const { return m_choiceWords; }
    QString answerWord() const { return m_answerWord; }
    int selectedIndex() const { return m_selectedIndex; }
    bool isSubmitted() const { return m_isSubmitted; }
    bool showEnglish() const { return m_showEnglish; }

signals:
    void changed(); // the store announces a change

    void wordPoolChanged();
    void questionChanged();

private:
    QString m_webApiBaseUrl;
    QStringList m_wordPool;
    QStringList m_choiceWords;
    QString m_answerWord;
    int m_selectedIndex = noSelection;
    bool m_isSubmitted = false;
    bool m_showEnglish = false;
};

} // namespace kobalin
