// What every request to the main service and the web interface has in common: POST of {"request": {…}} with
// "Content-Type: application/json" and the headers its caller adds (the session on requests about the learner's
// own data), a fresh network client per request, no time-out, 2xx as success, the body read as UTF-8 (malformed
// sequences replaced) and parsed when labelled JSON. A reply larger than 32 MiB is aborted and fails as if no
// answer had arrived. Failures never escape: they come back in the response for the owning operation to turn into
// its own result and log line. Header values are never logged.
#pragma once

#include "core/OrderedJson.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QJsonValue>
#include <QPointer>
#include <QUrl>

#include <optional>

namespace kobalin {

struct ServiceResponse {
    bool ok = false;
    QString failure;                        // why the request failed; empty on success
    int status = 0;                         // HTTP status, 0 when no answer arrived (or one too large)
    QString text;                           // body as text
    QJsonValue json{QJsonValue::Undefined}; // parsed body when labelled JSON

    // For operations whose answer is a JSON list: the list, else a failure text in *failure.
    std::optional<QJsonArray> list(QString* failure) const;
    // A list of records, or a list whose element 0 holds a "data" (or "list") list of records.
    std::optional<QJsonArray> recordList(QString* failure) const;
};

// The object a request belongs to, usually the view that waits for it: once that object is gone the request is
// aborted, or not sent at all, and fails as cancelled. A request without an owner runs to its end.
class RequestOwner {
public:
    RequestOwner() = default;
    explicit RequestOwner(QObject* owner) : m_owner(owner), m_owned(owner != nullptr) {}

    QObject* object() const { return m_owner; }
    bool gone() const { return m_owned && m_owner.isNull(); }

private:
    QPointer<QObject> m_owner;
    bool m_owned = false;
};

// Headers a request carries besides Content-Type, name and value.
using RequestHeaders = QList<QPair<QByteArray, QByteArray>>;

class ServiceClient {
public:
    static constexpr qint64 maxReplyBytes = 32 * 1024 * 1024;

    static QByteArray requestBody(const OrderedJson& fields);
    static QCoro::Task<ServiceResponse> post(QUrl url, OrderedJson fields, RequestOwner owner = {},
                                             RequestHeaders headers = {});
    // The failure of a request whose owner has gone.
    static QString cancelledFailure();

    // Save or delete on the main service: "success" for any 2xx status (the body is not read), or "fail" with the
    // line "error " + failure.
    static QCoro::Task<QString> postForResult(QUrl url, OrderedJson fields, RequestHeaders headers = {});
    // A list on the main service: the records, or an empty list with the line "error " + failure.
    static QCoro::Task<QJsonArray> postForRecordList(QUrl url, OrderedJson fields);
    // A list on the web interface: the records, or an empty list with the web-interface error line.
    static QCoro::Task<QJsonArray> postForWebRecordList(QUrl url, OrderedJson fields);
};

} // namespace kobalin
