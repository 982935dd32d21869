/*
 * Reads one catalogue entry from JSON with FieldReader. The image, name and title are each
 * requested before finish decides whether the whole record read.
 */
#include "vocab/VocabTitleModel.h"

#include "content/FieldReader.h"

using namespace Qt::StringLiterals;

namespace kobalin {

std::optional<VocabTitleModel> VocabTitleModel::fromJson(const QJsonObject& object, QString* error) {
    FieldReader read(object, u"VocabTitleModel"_s);
    VocabTitleModel list;
    list.image = read.requiredText("image"_L1);
    list.name = read.requiredText("name"_L1);
    list.title = read.requiredText("title"_L1);
    if (!read.finish(error))
        return std::nullopt;
    return list;
}

} // namespace kobalin
