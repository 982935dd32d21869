/*
 * Reads one catalogue entry through FieldReader. Each text member becomes a null QString when it
 * is absent or null, and any wrongly typed member makes the whole read fail.
 */
#include "content/ActualTestTitleDataModel.h"

#include "content/FieldReader.h"

using namespace Qt::StringLiterals;

namespace kobalin {

std::optional<ActualTestTitleDataModel> ActualTestTitleDataModel::fromJson(const QJsonObject& object, QString* error) {
    FieldReader read(object, u"ActualTestTitleDataModel"_s);
    ActualTestTitleDataModel test;
    test.title = read.optionalText("title"_L1).value_or(QString());
    test.imageLink = read.optionalText("imageLink"_L1).value_or(QString());
    test.detailsLink = read.optionalText("detailsLink"_L1).value_or(QString());
    test.rcOrLCID = read.optionalText("rcOrLCID"_L1).value_or(QString());
    test.soundLink = read.optionalText("soundLink"_L1).value_or(QString());
    // Kept as an optional so that an absent index differs from 0.
    test.index = read.optionalWholeNumber("index"_L1);
    test.displayTitle = read.optionalText("displayTitle"_L1).value_or(QString());
    // Read only for its type check; the value is dropped.
    read.optionalText("pdfLink"_L1);
    if (!read.finish(error))
        return std::nullopt;
    return test;
}

} // namespace kobalin
