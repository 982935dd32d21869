/*
 * Turns a web-interface reply from ServiceClient::post into WebRecords: the transport's failure
 * text carries over, and for a successful reply the list reader either fills the records or sets
 * its own failure.
 */
#include "core/WebApiRequest.h"

#include "KobalinSettings.h"
#include "core/Log.h"

#include <QUrl>

namespace kobalin {

QString defaultWebApiBaseUrl() {
    return QString::fromUtf8(settings::webApiBaseUrl);
}

QCoro::Task<WebRecords> WebApiRequest::post(QString webApiBaseUrl, QString path, OrderedJson fields,
                                            RequestHeaders headers, RequestOwner owner, ListShape shape) {
    const ServiceResponse response = co_await ServiceClient::post(QUrl(webApiBaseUrl + path), std::move(fields),
                                                                  std::move(owner), std::move(headers));
    WebRecords answer;
    // This is empty when response.ok holds, so from here on only a list reader can set it.
    answer.failure = response.failure;
    if (response.ok) {
        std::optional<QJsonArray> records =
            shape == ListShape::records ? response.recordList(&answer.failure) : response.list(&answer.failure);
        if (records)
            answer.records = *std::move(records);
    }
    // A transport failure and a list-shape failure are logged alike, once per request.
    if (!answer.ok())
        logFailure(answer.failure);
    co_return answer;
}

void WebApiRequest::logFailure(const QString& failure) {
    logLine(QLatin1String(logprefix::webInterface) + failure);
}

} // namespace kobalin
