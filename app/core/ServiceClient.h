// What every request to the main service and the web interface has in common: POST of {"request": {…}} with
// "Content-Type: application/json" and the headers its caller adds (the session on requests about the learner's
// own data), a fresh network client per request, 2xx as success, the body read as UTF-8 (malformed sequences
// replaced) and parsed when labelled JSON. A request that receives no byte for 30 seconds ends as a failure (not
// as cancelled); a reply cut short is a failure whatever its status said; a reply larger than 32 MiB is aborted
// and fails as if no answer had arrived. Failures never escape: they come back in the response for the owning
// operation to turn into its own result and log line. Header values are never logged. Media streams do not come
// through here.
#pragma once

#include "core/OrderedJson.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QJsonValue>
#include <QPointer>
#include <QUrl>

#include <chrono>
#include <optional>

namespace kobalin {

namespace test {
class StallTimeout;
}

struct ServiceResponse {
    bool ok = false;
    QString failure;                        // why the request failed; empty on success
    int status = 0;                         // HTTP status, 0 when no answer arrived (or one too large)
    bool complete = false;                  // the whole reply arrived, whatever its status
    QByteArray body;                        // body as it arrived
    QJsonValue json{QJsonValue::Undefined}; // parsed body when labelled JSON (ReplyBody::parsed)

    // The body as text, made when asked (failure texts mostly): most replies are read as JSON or bytes.
    QString text() const { return QString::fromUtf8(body); }

    // The whole reply arrived with a 2xx status: what a save or delete takes as done (the body is not read).
    bool accepted() const { return complete && status >= 200 && status <= 299; }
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

// What a successful reply labelled JSON gives its caller.
enum class ReplyBody {
    parsed,    // `json` holds the parsed body; a body that is not JSON fails the request
    jsonBytes, // only `body`, for a caller that reads the JSON itself; a reply not labelled JSON fails the request
};

class ServiceClient {
public:
    static constexpr qint64 maxReplyBytes = 32 * 1024 * 1024;
    // How long a request may receive nothing (no byte of the answer, or of the connection) before it fails.
    static constexpr std::chrono::seconds stallTimeout{30};

    static QByteArray requestBody(const OrderedJson& fields);
    static QCoro::Task<ServiceResponse> post(QUrl url, OrderedJson fields, RequestOwner owner = {},
                                             RequestHeaders headers = {}, ReplyBody read = ReplyBody::parsed);
    // The failure of a request whose owner has gone.
    static QString cancelledFailure();
    // The failure of a request that received nothing for the stall time-out.
    static QString stalledFailure();

    // Save or delete on the main service: "success" for any 2xx status whose reply arrived whole (the body is not
    // read), or "fail" with the line "error " + failure. The request ends when `owner` goes.
    static QCoro::Task<QString> postForResult(QUrl url, OrderedJson fields, RequestHeaders headers = {},
                                              RequestOwner owner = {});
    // A list on the main service: the records, or an empty list with the line "error " + failure.
    static QCoro::Task<QJsonArray> postForRecordList(QUrl url, OrderedJson fields);

private:
    // The stall time-out in force: stallTimeout, which only tests move (tests/support/StallTimeout.h).
    friend class test::StallTimeout;
    static std::chrono::milliseconds& stallTimeoutInForce();
};

} // namespace kobalin
