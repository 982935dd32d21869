// The word lists of the web interface: the catalogues of the "TOEIC Vocab" and "Oxford Vocab" collections, the
// words of one list, and the rules of the collection and list screens. QML reaches it as the WebVocab singleton;
// the catalogue and list screens call it from their readJson.
//
// Both requests read the "userId" preference when they are sent. A failure (no connection, a status outside
// 200-299, another shape, one entry that does not read) yields an empty list and one line "webApiError " + cause.
#pragma once

#include "vocab/VocabList.h"
#include "vocab/VocabTitleModel.h"

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace kobalin {

class PreferenceStore;

class WebVocab : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // The printable vocabulary page of the word lists.
    Q_PROPERTY(QString vocabularyPageUrl READ vocabularyPageUrl CONSTANT)

public:
    // What tapping a collection card does.
    enum class CollectionAccess { signIn, open, nothing };
    Q_ENUM(CollectionAccess)

    explicit WebVocab(PreferenceStore* preferences, QString webApiBaseUrl = QString(), QObject* parent = nullptr);
    static WebVocab* create(QQmlEngine* engine, QJSEngine*);

    void setWebApiBaseUrl(const QString& base) { m_webApiBaseUrl = base; }

    // VocabTitle.readJson: the catalogue at `path`. Body {"request": {"request": {"userID": id or null}}}.
    QCoro::Task<QList<VocabTitleModel>> readVocabTitles(QString path);
    // WebVocabListScreen.readJson: the words of the list `name`. Body {"request": {"id": id as text ("null" when
    // absent), "name": name}}.
    QCoro::Task<QList<VocabList>> readVocabList(QString name);
    // No stored "userId": the sign-in dialog; more than 5 characters: open the collection; otherwise nothing.
    QCoro::Task<CollectionAccess> collectionAccess();

    // " PDF" is offered unless the title is "คำศัพท์ TOEIC Premium" or contains "Oxford", "รวมทุกคำ" or "เฉพาะ".
    Q_INVOKABLE static bool showsPdf(const QString& title);
    static QString vocabularyPageUrl();

    // QML faces: the catalogue as [{"image", "name", "title"}], the words as a list of texts, the access as the
    // name of its CollectionAccess value ("signIn", "open", "nothing").
    Q_INVOKABLE QCoro::QmlTask vocabTitles(const QString& path);
    Q_INVOKABLE QCoro::QmlTask vocabList(const QString& name);
    Q_INVOKABLE QCoro::QmlTask checkCollectionAccess();

private:
    QCoro::Task<std::optional<QString>> userId();

    PreferenceStore* m_preferences;
    QString m_webApiBaseUrl;
};

} // namespace kobalin
