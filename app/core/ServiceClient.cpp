#include "core/ServiceClient.h"

#include "core/Log.h"

#include <QCoroNetworkReply>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <memory>

namespace kobalin {

namespace {

bool labelledJson(const QNetworkReply& reply) {
    const QString type = reply.header(QNetworkRequest::ContentTypeHeader).toString().toLower();
    return type.startsWith(QLatin1String("application/json")) || type.contains(QLatin1String("+json"));
}

QString describeStatus(int status, const QString& text) {
    constexpr qsizetype shownBody = 200;
    QString failure = QStringLiteral("status %1").arg(status);
    if (!text.isEmpty())
        failure += QStringLiteral(": ") + text.left(shownBody);
    return failure;
}

} // namespace

std::optional<QJsonArray> ServiceResponse::list(QString* why) const {
    if (!json.isArray()) {
        *why = QStringLiteral("expected a JSON list, got: ") + text.left(200);
        return std::nullopt;
    }
    return json.toArray();
}

std::optional<QJsonArray> ServiceResponse::recordList(QString* why) const {
    auto items = list(why);
    if (!items || items->isEmpty() || !items->first().isObject())
        return items;
    const QJsonObject first = items->first().toObject();
    for (const auto* key : {"data", "list"}) {
        const QJsonValue inner = first.value(QLatin1String(key));
        if (inner.isArray())
            return inner.toArray();
    }
    return items;
}

QByteArray ServiceClient::requestBody(const OrderedJson& fields) {
    return OrderedJson().add(QStringLiteral("request"), fields).toJson();
}

QString ServiceClient::cancelledFailure() {
    return QStringLiteral("cancelled: the screen that asked has closed");
}

QCoro::Task<ServiceResponse> ServiceClient::post(QUrl url, OrderedJson fields, RequestOwner owner,
                                                 RequestHeaders headers) {
    ServiceResponse response;
    if (owner.gone()) {
        response.failure = cancelledFailure();
        co_return response;
    }
    // A fresh client per request: requests share no connection, cookie or cache state.
    auto client = std::make_unique<QNetworkAccessManager>();
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value);
    request.setTransferTimeout(0); // an unanswered request keeps its caller waiting, as long as its owner is there
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    std::unique_ptr<QNetworkReply> reply(client->post(request, requestBody(fields)));
    if (owner.object()) {
        // Aborted from the event loop, never from inside the owner's destruction.
        QObject::connect(owner.object(), &QObject::destroyed, reply.get(), &QNetworkReply::abort, Qt::QueuedConnection);
    }
    // The body is taken as it arrives, through a small read buffer, so that a reply over the limit is aborted
    // before it fills memory; one that declares a larger length is aborted as soon as its head arrives.
    constexpr qint64 readBufferBytes = 256 * 1024;
    reply->setReadBufferSize(readBufferBytes);
    QByteArray body;
    bool tooLarge = false;
    const auto refuseTooLarge = [&tooLarge, &body, answer = reply.get()] {
        tooLarge = true;
        body.clear();
        // From the event loop, not from inside the reply's own signal.
        QMetaObject::invokeMethod(answer, &QNetworkReply::abort, Qt::QueuedConnection);
    };
    QObject::connect(
        reply.get(), &QNetworkReply::metaDataChanged, reply.get(), [&refuseTooLarge, &tooLarge, answer = reply.get()] {
            if (!tooLarge && answer->header(QNetworkRequest::ContentLengthHeader).toLongLong() > maxReplyBytes)
                refuseTooLarge();
        });
    QObject::connect(reply.get(), &QIODevice::readyRead, reply.get(),
                     [&refuseTooLarge, &body, &tooLarge, answer = reply.get()] {
                         if (tooLarge)
                             return;
                         body += answer->readAll();
                         if (body.size() > maxReplyBytes)
                             refuseTooLarge();
                     });
    co_await qCoro(reply.get()).waitForFinished();

    if (tooLarge) {
        response.failure = QStringLiteral("the reply is larger than %1 MiB").arg(maxReplyBytes / (1024 * 1024));
        co_return response;
    }
    response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    response.text = QString::fromUtf8(body + reply->readAll());
    if (reply->error() == QNetworkReply::OperationCanceledError) {
        response.failure = cancelledFailure();
        co_return response;
    }
    if (response.status == 0) {
        response.failure = reply->errorString();
        co_return response;
    }
    if (response.status < 200 || response.status > 299) {
        response.failure = describeStatus(response.status, response.text);
        co_return response;
    }
    if (labelledJson(*reply)) {
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(response.text.toUtf8(), &parseError);
        if (parseError.error != QJsonParseError::NoError) {
            response.failure = QStringLiteral("invalid JSON: ") + parseError.errorString();
            co_return response;
        }
        response.json = document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
    }
    response.ok = true;
    co_return response;
}

QCoro::Task<QString> ServiceClient::postForResult(QUrl url, OrderedJson fields, RequestHeaders headers) {
    const ServiceResponse response = co_await post(std::move(url), std::move(fields), {}, std::move(headers));
    if (response.status >= 200 && response.status <= 299)
        co_return QStringLiteral("success");
    logLine(QLatin1String(logprefix::mainService) + response.failure);
    co_return QStringLiteral("fail");
}

namespace {
QCoro::Task<QJsonArray> postForRecords(QUrl url, OrderedJson fields, QLatin1String prefix) {
    const ServiceResponse response = co_await ServiceClient::post(std::move(url), std::move(fields));
    QString failure = response.failure;
    if (response.ok) {
        if (auto records = response.recordList(&failure))
            co_return *records;
    }
    logLine(prefix + failure);
    co_return QJsonArray();
}
} // namespace

QCoro::Task<QJsonArray> ServiceClient::postForRecordList(QUrl url, OrderedJson fields) {
    return postForRecords(std::move(url), std::move(fields), QLatin1String(logprefix::mainService));
}

QCoro::Task<QJsonArray> ServiceClient::postForWebRecordList(QUrl url, OrderedJson fields) {
    return postForRecords(std::move(url), std::move(fields), QLatin1String(logprefix::webInterface));
}

} // namespace kobalin
