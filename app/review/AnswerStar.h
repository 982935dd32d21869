// The star of an answer review: saves the question as a saved answer, and when the review was opened from the
// saved answers removes it instead, refreshes them and asks for the review to close.
//
// A tap, in order: when the question is not saved yet, save it (part, its label, the display title, its
// quizContentID) and on "success" mark it saved; then, from the saved answers, delete it
// (part, its label, the opened group's docid), refresh the saved answers of the part and ask to close. So a tap
// on a yellow star from the question pages does nothing. A failed save leaves the star grey; a failed deletion
// still refreshes and closes. Taps while one is under way are ignored.
#pragma once

#include "records/FavAnswerProvider.h"
#include "records/GetTestFavAnswer.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace kobalin {

class AnswerStar : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kobalin::GetTestFavAnswer* requests MEMBER m_requests NOTIFY collaboratorsChanged)
    Q_PROPERTY(kobalin::FavAnswerProvider* favourites MEMBER m_favourites NOTIFY collaboratorsChanged)
    Q_PROPERTY(QVariantMap question MEMBER m_question NOTIFY questionChanged)
    // The saved-answer part: the section name of the attempt ("Listening", "Reading", "Part 1" … "Part 7").
    Q_PROPERTY(QString part MEMBER m_part NOTIFY questionChanged)
    Q_PROPERTY(QString displayTitle MEMBER m_displayTitle NOTIFY questionChanged)
    Q_PROPERTY(bool fromSavedAnswers MEMBER m_fromSavedAnswers NOTIFY questionChanged)
    // Set when the question is among the saved answers (the star is yellow); stays set.
    Q_PROPERTY(bool saved READ saved WRITE setSaved NOTIFY savedChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit AnswerStar(QObject* parent = nullptr);

    Q_INVOKABLE void tap();
    // The tap as a task, for tests.
    QCoro::Task<> tapped();

    bool saved() const { return m_saved; }
    void setSaved(bool saved);
    bool busy() const { return m_busy; }

signals:
    void collaboratorsChanged();
    void questionChanged();
    void savedChanged();
    void busyChanged();
    // The review opened from the saved answers is to close: its answer was removed.
    void closeRequested();

private:
    void setBusy(bool busy);

    GetTestFavAnswer* m_requests = nullptr; // application-wide, outlive every review
    FavAnswerProvider* m_favourites = nullptr;
    QVariantMap m_question;
    QString m_part;
    QString m_displayTitle;
    bool m_fromSavedAnswers = false;
    bool m_saved = false;
    bool m_busy = false;
};

} // namespace kobalin
