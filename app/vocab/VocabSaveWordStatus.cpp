/*
 * Reads a save or delete status from one JSON object with FieldReader, returning nullopt and the
 * reason in error when finish reports a problem.
 */
#include "vocab/VocabSaveWordStatus.h"

#include "content/FieldReader.h"

using namespace Qt::StringLiterals;

namespace kobalin {

std::optional<VocabSaveWordStatus> VocabSaveWordStatus::fromJson(const QJsonObject& object, QString* error) {
    FieldReader read(object, u"VocabSaveWordStatus"_s);
    VocabSaveWordStatus status{read.requiredText("status"_L1)};
    if (!read.finish(error))
        return std::nullopt;
    return status;
}

} // namespace kobalin
