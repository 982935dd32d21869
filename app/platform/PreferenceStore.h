// The persistent key-value store of texts: the signed-in identity, the last opened test, the resume record.
#pragma once

#include <QCoroTask>
#include <QString>

#include <optional>

namespace kobalin {

class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;
    virtual QCoro::Task<std::optional<QString>> read(QString key) = 0; // nullopt when the key is absent
    virtual QCoro::Task<> write(QString key, QString value) = 0;
    virtual QCoro::Task<> remove(QString key) = 0;
};

} // namespace kobalin
