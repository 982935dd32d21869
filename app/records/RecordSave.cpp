#include "records/RecordSave.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace kobalin {

RecordSave& RecordSave::add(const QString& name, const QJsonValue& value) {
    return addRaw(name, compactJson(value));
}

RecordSave& RecordSave::add(const QString& name, const OrderedJson& object) {
    return addRaw(name, object.toJson());
}

RecordSave& RecordSave::addRaw(const QString& name, const QByteArray& json) {
    members.append({name, json});
    return *this;
}

OrderedJson RecordSave::fields() const {
    OrderedJson json;
    for (const auto& [name, text] : members)
        json.addRaw(name, text);
    return json;
}

QJsonValue RecordSave::value(const QString& name) const {
    for (const auto& [member, text] : members) {
        if (member != name)
            continue;
        // A JSON document holds only lists and objects: read the text as the one element of a list.
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson('[' + text + ']', &error);
        if (error.error == QJsonParseError::NoError && document.array().size() == 1)
            return document.array().at(0);
    }
    return QJsonValue(QJsonValue::Undefined);
}

QJsonObject RecordSave::toJson() const {
    QJsonArray list;
    for (const auto& [name, text] : members)
        list.append(QJsonArray{name, QString::fromUtf8(text)});
    return {{u"endpoint"_s, endpoint}, {u"members"_s, list}};
}

std::optional<RecordSave> RecordSave::fromJson(const QJsonObject& object) {
    const QJsonValue endpoint = object.value(u"endpoint"_s);
    const QJsonValue list = object.value(u"members"_s);
    if (!endpoint.isString() || !list.isArray())
        return std::nullopt;
    RecordSave save;
    save.endpoint = endpoint.toString();
    for (const QJsonValue& element : list.toArray()) {
        const QJsonArray pair = element.toArray();
        if (pair.size() != 2 || !pair.at(0).isString() || !pair.at(1).isString())
            return std::nullopt;
        save.addRaw(pair.at(0).toString(), pair.at(1).toString().toUtf8());
    }
    return save;
}

} // namespace kobalin
