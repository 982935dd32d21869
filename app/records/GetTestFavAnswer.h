// The saved-answer requests of one question: is it saved, save it, delete it. Each reads "userId" when it is
// sent ("id" is its text, or the text "null" when none is stored), carries the session header (SessionHeader.h)
// and uses a new client for its one request.
//
// Failures never escape: a request that fails (no connection, a status outside 200-299) writes "error " + cause
// to the log and yields "fail"; so does a save or delete answered with anything but a JSON text.
#pragma once

#include "core/OrderedJson.h"
#include "core/ServerVariable.h"

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace kobalin {

class PreferenceStore;

class GetTestFavAnswer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit GetTestFavAnswer(PreferenceStore* preferences, ServerVariable server = ServerVariable::fromSettings(),
                              QObject* parent = nullptr);
    static GetTestFavAnswer* create(QQmlEngine* engine, QJSEngine*);

    // Body: id, testid, part, questionTitle. The answer's text (a JSON text read as its value); "success" means
    // the question is saved.
    QCoro::Task<QString> getTestFavAnswer(QString part, QString questionTitle, QString testId);
    // Body: id, testid, part, questionTitle, displayTitle. "success" means saved.
    QCoro::Task<QString> saveTestFavAnswer(QString part, QString questionTitle, QString displayTitle, QString testId);
    // Body: id, testid, part, questionTitle.
    QCoro::Task<QString> deleteFavAnswer(QString part, QString questionTitle, QString testId);

    // QML face of getTestFavAnswer: resolves to its text.
    Q_INVOKABLE QCoro::QmlTask check(const QString& part, const QString& questionTitle, const QString& testId);

private:
    // "id", "testid", "part" and "questionTitle", in that order.
    QCoro::Task<OrderedJson> question(QString part, QString questionTitle, QString testId);
    // The text of a save or delete answer: its JSON text, else "fail".
    QCoro::Task<QString> postForJsonText(QString path, OrderedJson fields);

    PreferenceStore* m_preferences;
    ServerVariable m_server;
};

} // namespace kobalin
