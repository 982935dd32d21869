#include "core/ServiceClient.h"

#include "core/Log.h"
#include "core/MissingServiceNotice.h"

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

// A failure of the connection itself (refused, closed early, proxy), as opposed to one that only reports the
// HTTP status of a reply that arrived whole.
bool connectionFailure(QNetworkReply::NetworkError error) {
    return error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
}

// Whether fewer bytes arrived than the reply's head declared. Qt reports the connection closing early only for a
// reply whose status is a success, and not always then; a body Qt decompressed is not compared.
bool cutShort(const QNetworkReply& reply, qint64 received) {
    const QVariant declared = reply.header(QNetworkRequest::ContentLengthHeader);
    const QByteArray encoding = reply.rawHeader("Content-Encoding").trimmed().toLower();
    return declared.isValid() && (encoding.isEmpty() || encoding == "identity") && received < declared.toLongLong();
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
        *why = QStringLiteral("expected a JSON list, got: ") + text().left(200);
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

QString ServiceClient::stalledFailure() {
    return QStringLiteral("the service sent nothing for %1 s")
        .arg(QString::number(double(stallTimeoutInForce().count()) / 1000.0));
}

std::chrono::milliseconds& ServiceClient::stallTimeoutInForce() {
    static std::chrono::milliseconds inForce = stallTimeout;
    return inForce;
}

QCoro::Task<ServiceResponse> ServiceClient::post(QUrl url, OrderedJson fields, RequestOwner owner,
                                                 RequestHeaders headers, ReplyBody read) {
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
    // Inactivity, not duration: every byte that arrives starts the time again. Qt ends a stalled reply as
    // "cancelled", like an abort; the owner tells the two apart below.
    request.setTransferTimeout(int(stallTimeoutInForce().count()));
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
    body += reply->readAll();
    response.body = std::move(body);
    const QNetworkReply::NetworkError error = reply->error();
    if (error == QNetworkReply::OperationCanceledError) {
        // Aborted by this side: because the owner went, or because nothing arrived in time.
        response.failure = owner.gone() ? cancelledFailure() : stalledFailure();
        co_return response;
    }
    if (response.status == 0) {
        response.failure = reply->errorString();
        if (error == QNetworkReply::ConnectionRefusedError)
            MissingServiceNotice::instance().refused(url);
        co_return response;
    }
    const bool success = response.status >= 200 && response.status <= 299;
    if (cutShort(*reply, response.body.size()) ||
        (success ? error != QNetworkReply::NoError : connectionFailure(error))) {
        // The head arrived, the rest did not: what the status said cannot be trusted.
        response.failure =
            QStringLiteral("the reply broke off (status %1): %2 bytes of the body arrived (%3)")
                .arg(QString::number(response.status), QString::number(response.body.size()), reply->errorString());
        co_return response;
    }
    response.complete = true;
    if (!success) {
        response.failure = describeStatus(response.status, response.text());
        co_return response;
    }
    if (read == ReplyBody::jsonBytes && !labelledJson(*reply)) {
        response.failure = QStringLiteral("expected JSON, got: ") + response.text().left(200);
        co_return response;
    }
    if (read == ReplyBody::parsed && labelledJson(*reply)) {
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(response.body, &parseError);
        if (parseError.error != QJsonParseError::NoError) {
            response.failure = QStringLiteral("invalid JSON: ") + parseError.errorString();
            co_return response;
        }
        response.json = document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
    }
    response.ok = true;
    co_return response;
}

QCoro::Task<QString> ServiceClient::postForResult(QUrl url, OrderedJson fields, RequestHeaders headers,
                                                  RequestOwner owner) {
    const ServiceResponse response =
        co_await post(std::move(url), std::move(fields), std::move(owner), std::move(headers));
    if (response.accepted())
        co_return QStringLiteral("success");
    logLine(QLatin1String(logprefix::mainService) + response.failure);
    co_return QStringLiteral("fail");
}

QCoro::Task<QJsonArray> ServiceClient::postForRecordList(QUrl url, OrderedJson fields) {
    const ServiceResponse response = co_await post(std::move(url), std::move(fields));
    QString failure = response.failure;
    if (response.ok) {
        if (auto records = response.recordList(&failure))
            co_return *records;
    }
    logLine(QLatin1String(logprefix::mainService) + failure);
    co_return QJsonArray();
}

} // namespace kobalin
