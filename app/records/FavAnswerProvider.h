// Application-wide store of the learner's saved answers: the groups of the part being browsed (one group per test
// or quiz the answers were saved from) and the group opened last.
//
// The group list screen binds `groupList`, which the store fetches when the screen opens it and again when an
// answer is removed from a review (refreshData): the screen never fetches by itself.
//
// Fields notify their own changes; the store announces a change (changed()) only through refreshData() and
// notifyListeners(), which is what the opened group's screen reads its questions again on.
#pragma once

#include "core/LoadedList.h"
#include "core/ServerVariable.h"
#include "records/FavAnswerModel.h"
#include "records/GetFavAnswerDetail.h"

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace kobalin {

class PreferenceStore;

class FavAnswerProvider : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // The groups as plain values for the views (FavAnswerModel::forQml), in the service's order.
    Q_PROPERTY(QVariantList favAnswerItems READ favAnswerItems NOTIFY favAnswersChanged)
    Q_PROPERTY(QString selectedDisplayTitle READ selectedDisplayTitle NOTIFY selectedDisplayTitleChanged)
    Q_PROPERTY(QString selectedDocId READ selectedDocId NOTIFY selectedDocIdChanged)
    // The group list screen's list (see openGroups): favAnswerItems of the part it shows.
    Q_PROPERTY(kobalin::LoadedList* groupList READ groupList CONSTANT)

public:
    explicit FavAnswerProvider(PreferenceStore* preferences, ServerVariable server = ServerVariable::fromSettings(),
                               QObject* parent = nullptr);
    static FavAnswerProvider* create(QQmlEngine* engine, QJSEngine*);

    // Body: id, part; with the session header. The groups of `part` in the service's order; on success they also
    // replace favAnswers. A failure yields the empty list and leaves favAnswers as it was; a group that does not read
    // is left out.
    QCoro::Task<QList<FavAnswerModel>> getAllFavAnswers(QString part);
    // getAllFavAnswers (through groupList when it shows `part`), then the store announces the change.
    QCoro::Task<> refreshData(QString part);

    // The group list screen shows the groups of `part`: groupList is emptied and fetched (getAllFavAnswers). A
    // failed fetch leaves favAnswers as it was and shows as the list's error.
    Q_INVOKABLE void openGroups(const QString& part);
    // Opens the group at `position`: its first display title and docid become the selection. False, and
    // nothing changes, when there is no such group or it has no docid.
    Q_INVOKABLE bool openGroup(int position);
    // The question titles of the opened group as favAnswers holds it now: found by its docid, so a refresh
    // that moved or removed the group never shows another group's answers (empty once it is gone).
    Q_INVOKABLE QStringList selectedQuestionTitles() const;
    // The question saved as `questionTitle` in the opened group, decrypted (GetFavAnswerDetail); resolves to
    // the first question as a plain value, or undefined when none arrives.
    Q_INVOKABLE QCoro::QmlTask openQuestion(const QString& part, const QString& questionTitle);
    // Announces a change: emits changed().
    Q_INVOKABLE void notifyListeners();

    QList<FavAnswerModel> favAnswers() const { return m_favAnswers; }
    void setFavAnswers(const QList<FavAnswerModel>& value);
    QVariantList favAnswerItems() const;
    LoadedList* groupList() const { return m_groupList; }
    QString selectedDisplayTitle() const { return m_selectedDisplayTitle; }
    QString selectedDocId() const { return m_selectedDocId; }

signals:
    void changed(); // the store announces a change

    void favAnswersChanged();
    void selectedDisplayTitleChanged();
    void selectedDocIdChanged();

private:
    const FavAnswerModel* selectedGroup() const;
    // The groups of `part`, or nothing (the failure logged and put in *failure).
    QCoro::Task<std::optional<QList<FavAnswerModel>>> fetchGroupsOf(QString part, QString* failure);
    // groupList's fetch.
    QCoro::Task<LoadedList::Fetched> fetchGroupRows();

    PreferenceStore* m_preferences;
    ServerVariable m_server;
    QList<FavAnswerModel> m_favAnswers;
    QString m_selectedDisplayTitle;
    QString m_selectedDocId;
    LoadedList* m_groupList;
    QString m_groupsPart; // the part groupList shows
};

} // namespace kobalin
