// How a Listening question is shown: the line under its picture, how many choices it offers, and whether it
// shows a picture at all.
#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace kobalin {

struct ListeningQuestionForm {
    Q_GADGET
    QML_VALUE_TYPE(listeningQuestionForm)
    Q_PROPERTY(QString questionLine MEMBER questionLine)
    Q_PROPERTY(int choiceCount MEMBER choiceCount)
    Q_PROPERTY(bool showsPicture MEMBER showsPicture)

public:
    // The line shown by questions of the "Part 2" section, and by which any question offers only the choices A to C.
    static constexpr char markLine[] = "Mark your answer on your answer sheet";

    // "Part 1": no line. "Part 2": the mark line and no picture. Any other section: the question's own text
    // (absent or null: no line). Three choices exactly when the line contains the mark line, else four.
    static ListeningQuestionForm of(const QString& sectionName, const QVariant& quizQuestion);

    QString questionLine;
    int choiceCount = 4;
    bool showsPicture = true;

    bool operator==(const ListeningQuestionForm&) const = default;
};

} // namespace kobalin
