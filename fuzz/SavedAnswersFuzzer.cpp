// Input: a saved-answer reply body. Read as the one JSON text a check, save or delete answers with, and as the
// list of saved-answer groups: every object of the reply through the group readers and the groups' QML form.
#include "FuzzSupport.h"
#include "core/OrderedJson.h"
#include "records/FavAnswerModel.h"

using namespace kobalin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLog();
    const QByteArray body = fuzz::bytes(data, size).toByteArray();
    (void)parseJsonValue(body);
    for (const QJsonObject& object : fuzz::objectsOf(QJsonDocument::fromJson(body))) {
        QString error;
        if (const std::optional<FavAnswerModel> group = FavAnswerModel::fromJson(object, &error))
            (void)group->forQml();
        (void)FavAnswerModelWithDisplayTitle::fromJson(object, &error);
        (void)DisplayTitleItem::fromJson(object, &error);
        (void)FavAnswerItem::fromJson(object, &error);
    }
    return 0;
}
