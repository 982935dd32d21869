// The in-memory preferences, also recording every write and removal in order as "write key" / "remove key".
#pragma once

#include "FakePlugins.h"

namespace kobalin::test {

class RecordingPreferences : public FakePreferences {
public:
    QCoro::Task<> write(QString key, QString value) override {
        operations << QStringLiteral("write ") + key;
        co_await FakePreferences::write(key, value);
    }
    QCoro::Task<> remove(QString key) override {
        operations << QStringLiteral("remove ") + key;
        co_await FakePreferences::remove(key);
    }

    QStringList operations;
};

} // namespace kobalin::test
