// How the vocabulary requests read the web interface's answers (WebApiRequest::post, the records of a plain list
// or of element 0's "data" list): each record by its fromJson reader, one log line "webApiError " + cause for any
// failure. One record that does not read fails the whole answer.
#pragma once

#include "content/FieldReader.h"
#include "core/OrderedJson.h"
#include "core/WebApiRequest.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QList>
#include <QString>

#include <optional>

namespace kobalin {

class WebVocabRecords {
public:
    // Element `index` of a list read as a Record; nullopt (with the cause in *failure) when it does not read.
    template <typename Record, typename Reader = decltype(&Record::fromJson)>
    static std::optional<Record> readOne(const QJsonArray& records, qsizetype index, QString* failure,
                                         Reader reader = &Record::fromJson) {
        const QJsonValue element = records.at(index);
        if (!element.isObject()) {
            *failure = QStringLiteral("record %1 must be an object, not %2").arg(index).arg(jsonTypeName(element));
            return std::nullopt;
        }
        return reader(element.toObject(), failure);
    }

    // Every element of `records` read as a Record; nullopt (with the cause in *failure) when one does not read.
    template <typename Record>
    static std::optional<QList<Record>> readEach(const QJsonArray& records, QString* failure) {
        QList<Record> read;
        read.reserve(records.size());
        for (qsizetype i = 0; i < records.size(); ++i) {
            std::optional<Record> record = readOne<Record>(records, i, failure);
            if (!record)
                return std::nullopt;
            read.append(*std::move(record));
        }
        return read;
    }

    // WebApiRequest::post() followed by readEach(); an empty list on any failure, which is logged.
    template <typename Record>
    static QCoro::Task<QList<Record>> postForRecords(QString webApiBaseUrl, QString path, OrderedJson fields) {
        const WebRecords answer =
            co_await WebApiRequest::post(std::move(webApiBaseUrl), std::move(path), std::move(fields));
        if (!answer.ok())
            co_return QList<Record>();
        QString failure;
        std::optional<QList<Record>> records = readEach<Record>(answer.records, &failure);
        if (!records) {
            WebApiRequest::logFailure(failure);
            co_return QList<Record>();
        }
        co_return *std::move(records);
    }
};

} // namespace kobalin
