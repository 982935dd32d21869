// The resume record's place in the preference store ("testCache").
#pragma once

#include "core/OrderedJson.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QVariant>

namespace kobalin {

class PreferenceStore;

class SharedPref {
public:
    explicit SharedPref(PreferenceStore& store) : m_store(store) {}

    // Stores the record's JSON text under "testCache", replacing any earlier value. The record comes as an
    // OrderedJson so that the stored text keeps the record's member order.
    QCoro::Task<> save(OrderedJson cache);
    // "" (an empty QString) when nothing is stored, otherwise the decoded object (a QJsonObject). A stored
    // text that is not a JSON object is treated as no record.
    QCoro::Task<QVariant> read();
    QCoro::Task<> remove();

private:
    PreferenceStore& m_store;
};

} // namespace kobalin
