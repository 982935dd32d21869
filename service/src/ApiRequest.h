// One request to the JSON services as the handlers see it, the reply they give back, and the checks of the
// request members. A failed check throws ApiError, which the front end turns into a JSON error reply.
#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrlQuery>

#include <stdexcept>

namespace kobalin::service {

class ApiError : public std::runtime_error {
public:
    ApiError(int status, const QString& message);
    int status() const { return m_status; }
    QString message() const { return m_message; }

private:
    int m_status;
    QString m_message;
};

struct Reply {
    int status = 200;
    QByteArray contentType = "application/json";
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers; // extra headers

    static Reply json(const QByteArray& jsonText, int status = 200);
    static Reply html(const QString& page, int status = 200);
    // {"error": message, "status": status} with that HTTP status.
    static Reply error(int status, const QString& message);
};

// The "request" object of a POST body, with typed access that fails with 400.
class RequestFields {
public:
    RequestFields() = default;
    explicit RequestFields(QJsonObject fields, QString where = QStringLiteral("request"));

    // Parses {"request": {...}} from a body; throws ApiError(400) for anything else.
    static RequestFields fromBody(const QByteArray& body);

    const QJsonObject& object() const { return m_fields; }
    bool has(const QString& key) const { return m_fields.contains(key); }

    QString text(const QString& key) const;            // required text
    QString nonEmptyText(const QString& key) const;    // required, not ""
    QString textOrNull(const QString& key) const;      // text, or null/absent -> null QString
    QJsonArray array(const QString& key) const;        // required array
    QJsonObject objectField(const QString& key) const; // required object
    RequestFields nested(const QString& key) const;    // required object, as fields

private:
    [[noreturn]] void fail(const QString& key, const char* want) const;
    QJsonObject m_fields;
    QString m_where;
};

// A request as routed: method, path, query, body and the parsed fields (for POST to the JSON services).
struct ApiRequest {
    QByteArray method;
    QString path;
    QUrlQuery query;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray header(const QByteArray& name) const;
};

} // namespace kobalin::service
