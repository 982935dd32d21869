// Reads the members of one JSON object for a record's fromJson reader, checking each member's JSON type.
// The first member of the wrong type is remembered as the failure; later reads still return empty values so a
// reader can be written as a plain sequence of reads followed by one finish() check.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

namespace kobalin {

// Name of a JSON value's type, for failure texts ("text", "number", "object", ...).
QString jsonTypeName(const QJsonValue& value);

class FieldReader {
public:
    FieldReader(const QJsonObject& object, QString recordName);

    // The value as it is: undefined when the key is absent.
    QJsonValue value(QLatin1StringView key) const;

    // Text or absent; JSON null counts as absent.
    std::optional<QString> optionalText(QLatin1StringView key);
    // A JSON number with no fraction, or absent (null counts as absent).
    std::optional<qint64> optionalWholeNumber(QLatin1StringView key);
    // Members that must be present with this type.
    QString requiredText(QLatin1StringView key);
    QJsonArray requiredArray(QLatin1StringView key);
    QJsonObject requiredObject(QLatin1StringView key);

    // A member that must be an object readable by Record::fromJson; a default record when it is not.
    template <typename Record> Record requiredRecord(QLatin1StringView key) {
        const QJsonObject object = requiredObject(key);
        if (!ok())
            return {};
        QString cause;
        std::optional<Record> record = Record::fromJson(object, &cause);
        if (!record) {
            fail(QStringLiteral("in \"%1\": %2").arg(key, cause));
            return {};
        }
        return *std::move(record);
    }

    // A member that must be a list whose every element is an object readable by Record::fromJson; the first
    // element that is not fails the whole list.
    template <typename Record> QList<Record> requiredRecordList(QLatin1StringView key) {
        const QJsonArray elements = requiredArray(key);
        QList<Record> records;
        records.reserve(elements.size());
        for (qsizetype i = 0; i < elements.size() && ok(); ++i) {
            const QJsonValue element = elements.at(i);
            if (!element.isObject()) {
                failElement(key, i, QStringLiteral("must be an object, not ") + jsonTypeName(element));
                break;
            }
            QString cause;
            std::optional<Record> record = Record::fromJson(element.toObject(), &cause);
            if (!record) {
                failElement(key, i, cause);
                break;
            }
            records.append(*std::move(record));
        }
        return ok() ? records : QList<Record>();
    }

    // Records the failure of a nested reader (prefixed with this record's name) unless one is already recorded.
    void fail(const QString& cause);

    bool ok() const { return m_error.isNull(); }
    // True when every read succeeded; otherwise writes the failure to `error` (when given) and returns false.
    bool finish(QString* error) const;

private:
    bool isAbsent(const QJsonValue& value) const;
    void failElement(QLatin1StringView key, qsizetype index, const QString& cause);
    void wrongType(QLatin1StringView key, const char* wanted, const QJsonValue& got);

    const QJsonObject& m_object;
    QString m_recordName;
    QString m_error;
};

} // namespace kobalin
