/*
 * Reads the saved-answer JSON into plain structs and turns a group into a map for QML. Each parser
 * reads its fields through a FieldReader, and its finish alone decides the result: when finish
 * fails the parser returns nothing, and error is whatever finish put there.
 */
#include "records/FavAnswerModel.h"

#include "content/FieldReader.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace kobalin {

std::optional<DisplayTitleItem> DisplayTitleItem::fromJson(const QJsonObject& object, QString* error) {
    FieldReader read(object, u"DisplayTitleItem"_s);
    DisplayTitleItem item;
    item.displayTitle = read.requiredText("displayTitle"_L1);
    if (!read.finish(error))
        return std::nullopt;
    return item;
}

std::optional<FavAnswerItem> FavAnswerItem::fromJson(const QJsonObject& object, QString* error) {
    FieldReader read(object, u"FavAnswerItem"_s);
    FavAnswerItem item;
    item.questionTitle = read.requiredText("questionTitle"_L1);
    if (!read.finish(error))
        return std::nullopt;
    return item;
}

std::optional<FavAnswerModelWithDisplayTitle> FavAnswerModelWithDisplayTitle::fromJson(const QJsonObject& object,
                                                                                       QString* error) {
    FieldReader read(object, u"FavAnswerModelWithDisplayTitle"_s);
    FavAnswerModelWithDisplayTitle model;
    // Each element of both lists is read with that element type's own fromJson.
    model.displayTitle = read.requiredRecordList<DisplayTitleItem>("displayTitle"_L1);
    model.favAnswer = read.requiredRecordList<FavAnswerItem>("favAnswer"_L1);
    if (!read.finish(error))
        return std::nullopt;
    return model;
}

std::optional<FavAnswerModel> FavAnswerModel::fromJson(const QJsonObject& object, QString* error) {
    FieldReader read(object, u"FavAnswerModel"_s);
    FavAnswerModel model;
    // docid is optional, so an absent field leaves the optional empty while the group still reads.
    model.docid = read.optionalText("docid"_L1);
    model.data = read.requiredRecord<FavAnswerModelWithDisplayTitle>("data"_L1);
    if (!read.finish(error))
        return std::nullopt;
    return model;
}

QString FavAnswerModel::kind() const {
    // The match is case-sensitive: a docid "Quiz12" gives "Quiz", while "quiz12" or an absent
    // docid gives "Test".
    return docid && docid->contains("Quiz"_L1) ? u"Quiz"_s : u"Test"_s;
}

QVariantMap FavAnswerModel::forQml() const {
    QStringList questionTitles;
    for (const FavAnswerItem& item : data.favAnswer)
        questionTitles.append(item.questionTitle);
    // questionTitles follow the order of favAnswer; an absent docid becomes an invalid QVariant.
    return {{u"docid"_s, docid ? QVariant(*docid) : QVariant()},
            {u"kind"_s, kind()},
            {u"displayTitle"_s, data.displayTitle.isEmpty() ? QString() : data.displayTitle.first().displayTitle},
            {u"questionTitles"_s, questionTitles}};
}

} // namespace kobalin
