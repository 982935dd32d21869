// What the answer review shows of a question and the text it hands to the vocabulary screen. Questions arrive as
// the plain values the views hold (absent members undefined).
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace kobalin {

class ReviewText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // The question's title, or its quesionNumber when the title is absent.
    Q_INVOKABLE static QString label(const QVariantMap& question);
    // The question's quizContentID as text ("" when absent): the test identifier of its saved answer.
    Q_INVOKABLE static QString savedAnswerTestId(const QVariantMap& question);
    // The playlist of the question's own clip: its questionAudio, or nothing when absent or "nil".
    Q_INVOKABLE static QStringList audioLinks(const QVariantMap& question);
    // The choice values in order A, B, C, D; a Listening question whose text contains "Mark your answer on your
    // answer sheet" has only A, B and C. Absent choices stay in place as undefined (the list hides them).
    Q_INVOKABLE static QVariantList choices(const QVariantMap& question, bool listening);
    // The text of the words screen, pieces joined with nothing between them. Listening: the script without any
    // "."; the question text unless absent, "nil" or the answer-sheet line; each present choice that differs
    // from its placeholder "Choice A" … "Choice D" (A compared with surrounding white space removed). Reading:
    // the question text, choices A–D and the script; absent pieces add nothing.
    Q_INVOKABLE static QString vocabularyText(const QVariantMap& question, bool listening);
};

} // namespace kobalin
