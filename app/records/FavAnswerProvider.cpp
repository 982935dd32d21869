/*
 * Fetches the saved-answer groups of a part from the service, keeps them in m_favAnswers, and
 * tracks the group opened last by its docid and first display title. groupList fetches through
 * fetchGroupRows, which reads m_groupsPart, while getAllFavAnswers fetches any part directly; both
 * go through fetchGroupsOf and replace m_favAnswers only on success. openQuestion asks
 * GetFavAnswerDetail for one question, using the selected group's kind and docid.
 */
#include "records/FavAnswerProvider.h"

#include "content/QuestionsForQml.h"
#include "core/OrderedJson.h"
#include "core/ServiceClient.h"
#include "platform/PluginRegistry.h"
#include "platform/PreferenceStore.h"
#include "records/SavedAnswerRequest.h"
#include "session/SessionHeader.h"

#include <QJsonObject>
#include <QPointer>
#include <QQmlEngine>

using namespace Qt::StringLiterals;

namespace kobalin {

FavAnswerProvider::FavAnswerProvider(PreferenceStore* preferences, ServerVariable server, QObject* parent)
    : QObject(parent), m_preferences(preferences), m_server(std::move(server)), m_groupList(new LoadedList(this)) {
    // The fetch reads m_groupsPart when it runs, so openGroups sets the part before reloading.
    m_groupList->setFetch([this] { return fetchGroupRows(); });
}

QCoro::Task<LoadedList::Fetched> FavAnswerProvider::fetchGroupRows() {
    // The object may be destroyed during the request; nothing is touched once the guard fails.
    const QPointer<FavAnswerProvider> alive(this);
    QString failure;
    const std::optional<QList<FavAnswerModel>> groups = co_await fetchGroupsOf(m_groupsPart, &failure);
    if (!alive)
        co_return {};
    // The failure text goes to the list, which shows it as its error; favAnswers stays as it was.
    if (!groups)
        co_return {std::nullopt, failure};
    // favAnswers is replaced before the rows are built, so the rows come from the new groups.
    setFavAnswers(*groups);
    co_return {favAnswerItems(), QString()};
}

FavAnswerProvider* FavAnswerProvider::create(QQmlEngine* engine, QJSEngine*) {
    const PluginRegistry* registry = PluginRegistry::of(engine);
    return new FavAnswerProvider(registry ? registry->find<PreferenceStore>() : nullptr);
}

QCoro::Task<QList<FavAnswerModel>> FavAnswerProvider::getAllFavAnswers(QString part) {
    const QPointer<FavAnswerProvider> alive(this);
    QString failure;
    const std::optional<QList<FavAnswerModel>> groups = co_await fetchGroupsOf(part, &failure);
    // A failed request and a destroyed object both give the empty list, so the caller cannot tell
    // them from a part with no groups.
    if (!groups || !alive)
        co_return {};
    setFavAnswers(*groups);
    co_return *groups;
}

QCoro::Task<std::optional<QList<FavAnswerModel>>> FavAnswerProvider::fetchGroupsOf(QString part, QString* failure) {
    const QString userId = co_await savedanswers::userIdText(m_preferences);
    const ServiceResponse response = co_await ServiceClient::post(
        m_server.endpoint(savedanswers::path("get-all")), OrderedJson().add(u"id"_s, userId).add(u"part"_s, part), {},
        co_await sessionHeaders(m_preferences));
    *failure = response.failure;
    std::optional<QJsonArray> list;
    if (response.ok)
        list = response.list(failure);
    if (!list) {
        savedanswers::logFailure(*failure);
        co_return std::nullopt;
    }
    QList<FavAnswerModel> groups;
    for (qsizetype i = 0; i < list->size(); ++i) {
        // The message for a non-object entry is set first; fromJson replaces it with its own cause
        // when the entry is an object. Entries that fail are logged and skipped, so positions in
        // m_favAnswers count only the groups that read.
        QString cause = u"group %1 is not a JSON object"_s.arg(i);
        std::optional<FavAnswerModel> group;
        if (list->at(i).isObject())
            group = FavAnswerModel::fromJson(list->at(i).toObject(), &cause);
        if (group)
            groups.append(*std::move(group));
        else
            savedanswers::logFailure(cause);
    }
    co_return groups;
}

QCoro::Task<> FavAnswerProvider::refreshData(QString part) {
    const QPointer<FavAnswerProvider> alive(this);
    // For the part groupList shows, the reload goes through the list so that its rows and error
    // follow; for another part the list is left unchanged.
    if (part == m_groupsPart)
        co_await m_groupList->load();
    else
        co_await getAllFavAnswers(part);
    if (alive)
        notifyListeners();
}

void FavAnswerProvider::openGroups(const QString& part) {
    m_groupsPart = part;
    // The list is cleared before reloading, so rows of the previous part are not shown while the
    // new part is fetched.
    m_groupList->clear();
    m_groupList->reload();
}

bool FavAnswerProvider::openGroup(int position) {
    // position indexes m_favAnswers, so it follows the order of the rows last fetched.
    if (position < 0 || position >= m_favAnswers.size() || !m_favAnswers.at(position).docid)
        return false;
    const FavAnswerModel& group = m_favAnswers.at(position);
    const QString title = group.data.displayTitle.isEmpty() ? QString() : group.data.displayTitle.first().displayTitle;
    // Each property signal is emitted only when its value actually changes.
    if (m_selectedDisplayTitle != title) {
        m_selectedDisplayTitle = title;
        emit selectedDisplayTitleChanged();
    }
    if (m_selectedDocId != *group.docid) {
        m_selectedDocId = *group.docid;
        emit selectedDocIdChanged();
    }
    return true;
}

const FavAnswerModel* FavAnswerProvider::selectedGroup() const {
    // Groups without a docid never match; among groups with the same docid, the first one wins.
    for (const FavAnswerModel& group : m_favAnswers)
        if (group.docid == m_selectedDocId)
            return &group;
    return nullptr;
}

QStringList FavAnswerProvider::selectedQuestionTitles() const {
    QStringList titles;
    if (const FavAnswerModel* group = selectedGroup())
        for (const FavAnswerItem& item : group->data.favAnswer)
            titles.append(item.questionTitle);
    return titles;
}

QCoro::QmlTask FavAnswerProvider::openQuestion(const QString& part, const QString& questionTitle) {
    const FavAnswerModel* group = selectedGroup();
    // With no group selected, or after the selected group is gone, the kind defaults to "Test".
    const QString kind = group ? group->kind() : u"Test"_s;
    // Everything is passed by value, so the coroutine does not use the provider after this call
    // returns.
    return [](ServerVariable server, QString questionPart, QString title, QString groupKind,
              QString docId) -> QCoro::Task<QVariant> {
        const QList<Questions> questions =
            co_await GetFavAnswerDetail(server).getFavAnswerDetail(questionPart, title, groupKind, docId);
        // Only the first question that arrives is used.
        co_return questions.isEmpty() ? QVariant() : QVariant(questionForQml(questions.first()));
    }(m_server, part, questionTitle, kind, m_selectedDocId);
}

void FavAnswerProvider::notifyListeners() {
    emit changed();
}

void FavAnswerProvider::setFavAnswers(const QList<FavAnswerModel>& value) {
    // The defaulted equality of the models avoids a favAnswersChanged signal when a refresh brings
    // identical groups.
    if (m_favAnswers == value)
        return;
    m_favAnswers = value;
    emit favAnswersChanged();
}

QVariantList FavAnswerProvider::favAnswerItems() const {
    QVariantList items;
    items.reserve(m_favAnswers.size());
    for (const FavAnswerModel& group : m_favAnswers)
        items.append(group.forQml());
    return items;
}

} // namespace kobalin
