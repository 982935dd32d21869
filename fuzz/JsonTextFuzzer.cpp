// Input: one selector byte (which record), then any JSON text. The question records read straight from the text
// (JsonPull) must give, whenever that reading takes the text, exactly the record that Qt's JSON reader and the
// record's fromJson give; a difference aborts.
#include "FuzzSupport.h"
#include "content/ActualListeningQuestionDetailModel.h"
#include "content/JsonPull.h"
#include "content/QuizTopSectionDataAndQuestionDetailsModel.h"

#include <cstdlib>

using namespace kobalin;

namespace {

template <typename Record> void compareReadings(QByteArrayView text) {
    JsonPull json(text);
    const std::optional<Record> pulled = Record::fromJson(json);
    if (!pulled || !json.finish())
        return;
    const QJsonDocument document = QJsonDocument::fromJson(text.toByteArray());
    if (!document.isObject())
        abort();
    const std::optional<Record> read = Record::fromJson(document.object(), nullptr);
    if (!read || !(*read == *pulled))
        abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLog();
    if (size < 1 || size > 1 << 20)
        return 0;
    const QByteArrayView text = fuzz::bytes(data + 1, size - 1);
    switch (data[0] % 3) {
    case 0:
        compareReadings<Questions>(text);
        break;
    case 1:
        compareReadings<ActualListeningQuestionDetailModel>(text);
        break;
    default:
        compareReadings<QuizTopSectionDataAndQuestionDetailsModel>(text);
    }
    return 0;
}
