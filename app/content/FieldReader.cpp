/*
 * Implements FieldReader's typed reads over one JSON object. Each read checks a member's JSON type
 * and, on a mismatch, calls fail. fail keeps only the first failure text, prefixed with the record
 * name, and finish hands that text to the caller. jsonTypeName supplies the type words used in
 * those texts.
 */
#include "content/FieldReader.h"

#include <cmath>
#include <utility>

namespace kobalin {

QString jsonTypeName(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Bool:
        return QStringLiteral("boolean");
    case QJsonValue::Double:
        return QStringLiteral("number");
    case QJsonValue::String:
        return QStringLiteral("text");
    case QJsonValue::Array:
        return QStringLiteral("list");
    case QJsonValue::Object:
        return QStringLiteral("object");
    case QJsonValue::Undefined:
        break;
    }
    // Reached for Undefined, the value of an absent key.
    return QStringLiteral("nothing");
}

// m_object is a reference, so the object must outlive the reader.
FieldReader::FieldReader(const QJsonObject& object, QString recordName)
    : m_object(object), m_recordName(std::move(recordName)) {}

QJsonValue FieldReader::value(QLatin1StringView key) const {
    return m_object.value(key);
}

bool FieldReader::isAbsent(const QJsonValue& value) const {
    return value.isUndefined() || value.isNull();
}

void FieldReader::wrongType(QLatin1StringView key, const char* wanted, const QJsonValue& got) {
    // An absent key gets a "missing" text rather than "must be text, not nothing".
    if (got.isUndefined()) {
        fail(QStringLiteral("\"%1\" is missing; it must be %2").arg(key, QLatin1StringView(wanted)));
        return;
    }
    fail(QStringLiteral("\"%1\" must be %2, not %3").arg(key, QLatin1StringView(wanted), jsonTypeName(got)));
}

void FieldReader::failElement(QLatin1StringView key, qsizetype index, const QString& cause) {
    // For example: element 2 of "timestamp": must be an object, not list.
    fail(QStringLiteral("element %1 of \"%2\": %3").arg(index).arg(key, cause));
}

void FieldReader::fail(const QString& cause) {
    // ok() tests for a null m_error, and the prefixed text is never null, so only the first
    // failure is kept and later ones are dropped.
    if (ok())
        m_error = m_recordName + QStringLiteral(": ") + cause;
}

std::optional<QString> FieldReader::optionalText(QLatin1StringView key) {
    const QJsonValue v = m_object.value(key);
    if (isAbsent(v))
        return std::nullopt;
    if (!v.isString()) {
        wrongType(key, "text", v);
        return std::nullopt;
    }
    return v.toString();
}

std::optional<qint64> FieldReader::optionalWholeNumber(QLatin1StringView key) {
    const QJsonValue v = m_object.value(key);
    if (isAbsent(v))
        return std::nullopt;
    // Doubles hold every integer up to 2^53 exactly; beyond that a number is no longer a reliable whole number.
    constexpr double limit = 9007199254740992.0;
    const double d = v.toDouble();
    if (!v.isDouble()) {
        wrongType(key, "a whole number", v);
        return std::nullopt;
    }
    // For example, 3.5 fails on its fraction, 1e16 fails on the limit, and -2 passes.
    if (std::trunc(d) != d || std::fabs(d) > limit) {
        fail(QStringLiteral("\"%1\" must be a whole number, not %2").arg(key).arg(d));
        return std::nullopt;
    }
    // Within ±2^53, so the conversion is exact.
    return static_cast<qint64>(d);
}

QString FieldReader::requiredText(QLatin1StringView key) {
    const QJsonValue v = m_object.value(key);
    // Unlike the optional reads, JSON null fails here with "must be text, not null".
    if (!v.isString()) {
        wrongType(key, "text", v);
        // Empty values after a failure let the caller keep reading until finish.
        return {};
    }
    return v.toString();
}

QJsonArray FieldReader::requiredArray(QLatin1StringView key) {
    const QJsonValue v = m_object.value(key);
    if (!v.isArray()) {
        wrongType(key, "a list", v);
        return {};
    }
    return v.toArray();
}

QJsonObject FieldReader::requiredObject(QLatin1StringView key) {
    const QJsonValue v = m_object.value(key);
    if (!v.isObject()) {
        wrongType(key, "an object", v);
        return {};
    }
    return v.toObject();
}

bool FieldReader::finish(QString* error) const {
    if (ok())
        return true;
    // `error` may be null; the caller then gets only false.
    if (error)
        *error = m_error;
    return false;
}

} // namespace kobalin
