// Application-wide store of the saved words; it carries the meaning, saved-word, save and delete requests of the
// web interface and the rules of the meaning screen's buttons. The word a screen shows, and whether it was opened
// from the saved words, are that screen's own properties, passed to each operation.
//
// Requests read "userId" (and for a save "userName" and "userImage") when they are sent; the saved-word, save and
// delete requests carry the session header (SessionHeader.h). A failure never escapes:
// it is logged as "webApiError " + cause and yields an empty list (getSaveWord: savedWords as it stands, emptied
// and partly refilled when an entry did not read), or a save/delete result carrying the failure's text.
// Only notifyListeners() announces a change (changed()); the delete button calls it after a successful delete.
//
// The saved words' screen binds `savedWordList`, which the store fetches when the screen opens it and, while that
// screen is there, again when the store announces a change: the screen never fetches by itself.
#pragma once

#include "core/LoadedList.h"
#include "core/OrderedJson.h"
#include "core/ServiceClient.h"
#include "vocab/VocabList.h"
#include "vocab/VocabMeaningModel.h"
#include "vocab/VocabSaveWordStatus.h"

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QQmlEngine;
class QJSEngine;

namespace kobalin {

class PreferenceStore;

// How the save or delete button's action ended.
struct SaveOrDeleteOutcome {
    enum class Kind { notSignedIn, success, failure };
    Kind kind = Kind::failure;
    QString status; // for a failure: the status the answer gave, or the failure's text when it gave none
};

class VocabMeaningProvider : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // A save or delete is under way.
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY isBusyChanged)
    // The saved words as last fetched, in server order.
    Q_PROPERTY(QStringList savedWords READ savedWordTexts NOTIFY savedWordsChanged)
    // The saved words' screen's list (see openSavedWords): the words, in server order.
    Q_PROPERTY(kobalin::LoadedList* savedWordList READ savedWordList CONSTANT)

public:
    explicit VocabMeaningProvider(PreferenceStore* preferences, QString webApiBaseUrl = QString(),
                                  QObject* parent = nullptr);
    static VocabMeaningProvider* create(QQmlEngine* engine, QJSEngine*);

    void setWebApiBaseUrl(const QString& base) { m_webApiBaseUrl = base; }

    // The dictionary entries of `word`, in answer order. Body {"request": {"word": word}}.
    static QCoro::Task<QList<VocabMeaningModel>> getMeaning(QString webApiBaseUrl, QString word);
    QCoro::Task<QList<VocabMeaningModel>> getMeaning(QString word);
    // Refills savedWords. Body {"request": {"id": id as text, "null" when absent}}.
    QCoro::Task<QList<VocabList>> getSaveWord();
    // Saves `word`. Body members in order: word, id, displayName, picture (absent preferences as null).
    QCoro::Task<VocabSaveWordResult> saveWordCall(QString word, RequestOwner owner = {});
    // Deletes `word` from the saved words. Body: word, id. The answer is also logged.
    QCoro::Task<VocabSaveWordResult> deleteWordCall(QString word, RequestOwner owner = {});

    // The action of the save or delete button. Without a stored "userId" nothing is sent (notSignedIn).
    // Otherwise `sending` is called (the progress dialog opens), isBusy is set for the request, and the word is
    // deleted when `deleting` (the word was opened from the saved words), else saved. Nothing else is sent: after a
    // delete the button shows "สำเร็จ" first and then announces the change, so that the saved words are fetched once,
    // behind the dialog. The request ends when `owner` goes (the learner left the progress dialog).
    QCoro::Task<SaveOrDeleteOutcome> saveOrDelete(QString word, bool deleting, std::function<void()> sending,
                                                  RequestOwner owner = {});

    // The web translator page of `word`, English to Thai; the word is percent-encoded as a query value.
    Q_INVOKABLE static QString webTranslatorLink(const QString& word);
    // The printable page of the saved words: webApiBaseUrl + "/saveword/" + "userId" ("null" when absent).
    QCoro::Task<QString> savedWordsPageLink();
    Q_INVOKABLE static QString vocabChatUrl();

    // QML faces. meaning: [{entry, ipa, pos, pronunciation, synonym, translation, example}]; saveOrDeleteWord:
    // {"outcome": "notSignedIn" | "success" | "failure", "status": text}, with saveOrDeleteSending() emitted before the
    // request goes out, which belongs to `owner`; the others their value.
    Q_INVOKABLE QCoro::QmlTask meaning(const QString& word);
    // The saved words' screen `viewer` opens: savedWordList is emptied and fetched (getSaveWord), and fetched again
    // on every announced change while `viewer` lives. A failed fetch shows as the list's error.
    Q_INVOKABLE void openSavedWords(QObject* viewer);
    Q_INVOKABLE QCoro::QmlTask saveOrDeleteWord(const QString& word, bool deleting, QObject* owner = nullptr);
    Q_INVOKABLE QCoro::QmlTask fetchSavedWordsPageLink();

    // A row of a passage's words was pressed: the line "click".
    Q_INVOKABLE static void logPassageClick();
    // Announces a change: emits changed().
    Q_INVOKABLE void notifyListeners();

    bool isBusy() const { return m_isBusy; }
    QList<VocabList> savedWords() const { return m_savedWords; }
    QStringList savedWordTexts() const { return wordsOf(m_savedWords); }
    LoadedList* savedWordList() const { return m_savedWordList; }

signals:
    void changed(); // the store announces a change

    void isBusyChanged();
    void savedWordsChanged();
    // saveOrDeleteWord found a user and is sending its request: the progress dialog opens.
    void saveOrDeleteSending();

private:
    QCoro::Task<QJsonValue> preference(const char* key);
    // getSaveWord's request and refill: the failure, or "" when savedWords was refilled whole.
    QCoro::Task<QString> refillSavedWords();
    // savedWordList's fetch.
    QCoro::Task<LoadedList::Fetched> fetchSavedWordRows();
    QCoro::Task<VocabSaveWordResult> postForStatus(QString path, OrderedJson fields, RequestOwner owner);
    void setBusy(bool busy);

    PreferenceStore* m_preferences;
    QString m_webApiBaseUrl;
    bool m_isBusy = false;
    QList<VocabList> m_savedWords;
    LoadedList* m_savedWordList;
};

} // namespace kobalin
