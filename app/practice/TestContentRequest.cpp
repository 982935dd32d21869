#include "practice/TestContentRequest.h"

#include "core/EncryptedRequest.h"
#include "core/ServerVariable.h"
#include "platform/PreferenceStore.h"
#include "session/PreferenceKeys.h"

namespace kobalin {

QCoro::Task<std::optional<EncryptedEnvelope>>
postTestContentRequest(PreferenceStore* preferences, ServerVariable server, QString path, QString testId) {
    if (preferences)
        co_await preferences->write(QString::fromLatin1(prefkey::testId), testId);
    co_return co_await postForEnvelope(server.endpoint(path), OrderedJson().add(QStringLiteral("testid"), testId));
}

} // namespace kobalin
