/*
 * Supplies reply builders, the error type the handlers throw, and typed readers of the "request"
 * object. fromBody parses a body into RequestFields, and each reader throws ApiError(400) on a
 * wrong or missing member. Messages carry the member's dotted path from m_where, which nested()
 * extends. header() looks up a request header.
 */
#include "ApiRequest.h"

#include "JsonText.h"

#include <QJsonDocument>
#include <QJsonParseError>

namespace kobalin::service {

// The text is also passed to runtime_error as UTF-8 so what() carries it. message() returns the
// QString unchanged.
ApiError::ApiError(int status, const QString& message)
    : std::runtime_error(message.toStdString()), m_status(status), m_message(message) {}

Reply Reply::json(const QByteArray& jsonText, int status) {
    Reply reply;
    reply.status = status;
    reply.body = jsonText;
    return reply;
}

Reply Reply::html(const QString& page, int status) {
    Reply reply;
    reply.status = status;
    reply.contentType = "text/html; charset=utf-8";
    reply.body = page.toUtf8();
    return reply;
}

// error(404, "no such lesson") gives the body {"error":"no such lesson","status":404} with HTTP
// status 404.
Reply Reply::error(int status, const QString& message) {
    return json(JsonObjectText().add(QStringLiteral("error"), message).add(QStringLiteral("status"), status).toJson(),
                status);
}

RequestFields::RequestFields(QJsonObject fields, QString where)
    : m_fields(std::move(fields)), m_where(std::move(where)) {}

// Checks in order: valid JSON, a top-level object, and a "request" member that is an object. Each
// check throws its own message.
RequestFields RequestFields::fromBody(const QByteArray& body) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        throw ApiError(400, QStringLiteral("body is not valid JSON: %1 at offset %2")
                                .arg(parseError.errorString())
                                .arg(parseError.offset));
    }
    if (!document.isObject()) {
        throw ApiError(400, QStringLiteral("body must be a JSON object with the member \"request\""));
    }
    const QJsonValue request = document.object().value(QStringLiteral("request"));
    if (!request.isObject()) {
        throw ApiError(400, QStringLiteral("body member \"request\" must be an object"));
    }
    // m_where takes its default, so member messages begin with "request".
    return RequestFields(request.toObject());
}

void RequestFields::fail(const QString& key, const char* want) const {
    // For key "name" and want "a text", the message reads "request.name must be a text".
    throw ApiError(400, QStringLiteral("%1.%2 must be %3").arg(m_where, key, QLatin1String(want)));
}

// A missing key reads as undefined, which is not a string, so it fails the same way as a wrong
// type.
QString RequestFields::text(const QString& key) const {
    const QJsonValue value = m_fields.value(key);
    if (!value.isString()) {
        fail(key, "a text");
    }
    return value.toString();
}

QString RequestFields::nonEmptyText(const QString& key) const {
    const QString value = text(key);
    if (value.isEmpty()) {
        fail(key, "a text that is not empty");
    }
    return value;
}

// Absent and null both give a null QString, while "" gives an empty but non-null one, so callers
// can tell them apart with isNull().
QString RequestFields::textOrNull(const QString& key) const {
    const QJsonValue value = m_fields.value(key);
    if (value.isNull() || value.isUndefined()) {
        return {};
    }
    if (!value.isString()) {
        fail(key, "a text or null");
    }
    return value.toString();
}

QJsonArray RequestFields::array(const QString& key) const {
    const QJsonValue value = m_fields.value(key);
    if (!value.isArray()) {
        fail(key, "a list");
    }
    return value.toArray();
}

QJsonObject RequestFields::objectField(const QString& key) const {
    const QJsonValue value = m_fields.value(key);
    if (!value.isObject()) {
        fail(key, "an object");
    }
    return value.toObject();
}

// The path grows with each level. A bad "id" inside "user" is reported as "request.user.id must be
// a text".
RequestFields RequestFields::nested(const QString& key) const {
    return RequestFields(objectField(key), m_where + QLatin1Char('.') + key);
}

// Names compare without regard to case, and the first match wins. A missing header and an empty
// value both return an empty array.
QByteArray ApiRequest::header(const QByteArray& name) const {
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0) {
            return value;
        }
    }
    return {};
}

} // namespace kobalin::service
