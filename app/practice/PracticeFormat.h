// Small display rules of the question views, the result cells, the seek bar and the pager's picture buttons.
#pragma once

#include "practice/ListeningQuestionForm.h"

#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace kobalin {

class PracticeFormat : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE int accuracyPercent(int correct, int total) const;
    Q_INVOKABLE QString remainingTimeText(double milliseconds) const;
    Q_INVOKABLE QString spokenTimeLeft(double milliseconds) const;
    // The picture links of `question` under `keys`, in order, leaving out absent ones and "nil".
    Q_INVOKABLE QStringList shownLinks(const QVariantMap& question, const QStringList& keys) const;
    // How a Listening question of `sectionName` with the text `quizQuestion` is shown.
    Q_INVOKABLE kobalin::ListeningQuestionForm listeningQuestionForm(const QString& sectionName,
                                                                     const QVariant& quizQuestion) const {
        return ListeningQuestionForm::of(sectionName, quizQuestion);
    }
    // The picture buttons of a page, from its first question: {"passage": links, "translation": links}, each
    // empty when its button is not shown. Passage pictures are offered in Reading only, and only when the first
    // question's imgURL1 is a link; their Thai translation only beside them, when thaiImgURL1 is a link and the
    // answers are shown.
    Q_INVOKABLE QVariantMap pictureButtons(const QVariantMap& firstQuestion, bool reading, bool answersShown) const;
};

} // namespace kobalin
