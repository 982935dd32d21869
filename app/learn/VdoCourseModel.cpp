/*
 * Turns the episode answer's JSON into models. Each FieldReader is asked for every field first,
 * and finish() then decides whether the read failed and fills the error, so a value is built whole
 * before it is kept or dropped.
 */
#include "learn/VdoCourseModel.h"

#include "content/FieldReader.h"

using namespace Qt::StringLiterals;

namespace kobalin {

std::optional<VDODetail> VDODetail::fromJson(const QJsonObject& object, QString* error) {
    FieldReader read(object, u"VDODetail"_s);
    VDODetail detail;
    detail.vdoLink = read.requiredText("vdoLink"_L1);
    detail.topDescription = read.requiredText("topDescription"_L1);
    detail.PDFlink = read.requiredText("PDFlink"_L1);
    detail.bottomDescription = read.requiredText("bottomDescription"_L1);
    if (!read.finish(error))
        return std::nullopt;
    return detail;
}

std::optional<QList<VdoCourseModel>> readVdoCourseResponse(const QJsonArray& elements, QString* error) {
    if (elements.isEmpty()) {
        *error = u"the episode list is empty"_s;
        return std::nullopt;
    }
    // Every element is checked as an object, though only the first is read afterwards.
    for (qsizetype i = 0; i < elements.size(); ++i) {
        if (!elements.at(i).isObject()) {
            *error = u"episode element %1 must be an object, not %2"_s.arg(i).arg(jsonTypeName(elements.at(i)));
            return std::nullopt;
        }
    }
    // One model is made per element; three elements give three models, with only the first filled.
    QList<VdoCourseModel> models(elements.size());
    const QJsonObject first = elements.first().toObject();
    FieldReader read(first, u"VdoCourseModel"_s);
    // An absent or null "data" leaves the first model's list empty instead of failing the read.
    if (!read.value("data"_L1).isUndefined() && !read.value("data"_L1).isNull())
        models.first().data = read.requiredRecordList<VDODetail>("data"_L1);
    if (!read.finish(error))
        return std::nullopt;
    return models;
}

} // namespace kobalin
