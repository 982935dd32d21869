// Rules on lists of words: the words of a passage, and the filter of the word lists.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace kobalin {

class VocabWords : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // The distinct words of a passage, in order of first appearance: the text split at every space, the pieces
    // made only of the letters A-Z and a-z kept (every other piece dropped whole) and lower-cased, then "a",
    // "an", "the" and "i" removed.
    Q_INVOKABLE static QStringList createListOfWord(const QString& text);

    // The words that contain `query` (ignoring case and the spaces around it), in order; all of them for an
    // empty query.
    Q_INVOKABLE static QStringList filterWords(const QStringList& words, const QString& query);
};

} // namespace kobalin
