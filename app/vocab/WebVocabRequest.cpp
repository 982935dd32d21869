/*
 * Posts a request to the web interface and turns the response into a WebRecords value, with the
 * records on success or the failure text otherwise. Each answer that is not ok is logged once
 * under the web-interface prefix.
 */
#include "vocab/WebVocabRequest.h"

#include "KobalinSettings.h"
#include "core/Log.h"

#include <QUrl>

namespace kobalin {

QString WebVocabRequest::defaultBase() {
    return QString::fromUtf8(settings::webApiBaseUrl);
}

QCoro::Task<WebRecords> WebVocabRequest::post(QString base, QString path, OrderedJson fields, RequestHeaders headers,
                                              RequestOwner owner) {
    const ServiceResponse response =
        co_await ServiceClient::post(QUrl(base + path), std::move(fields), std::move(owner), std::move(headers));
    WebRecords answer;
    // The transport failure is copied first; recordList can overwrite it when the body does not
    // have the expected record shape.
    answer.failure = response.failure;
    if (response.ok) {
        if (std::optional<QJsonArray> records = response.recordList(&answer.failure))
            answer.records = *std::move(records);
    }
    if (!answer.ok())
        logFailure(answer.failure);
    co_return answer;
}

void WebVocabRequest::logFailure(const QString& failure) {
    logLine(QLatin1String(logprefix::webInterface) + failure);
}

} // namespace kobalin
