// Reaching a QML singleton of the Kobalin module from C++ code created by the same engine.
#pragma once

#include <QQmlEngine>

namespace kobalin {

template <typename T> T* singletonOf(QQmlEngine* engine, const char* typeName) {
    if (!engine)
        return nullptr;
    const int typeId = qmlTypeId("Kobalin", 1, 0, typeName);
    return typeId < 0 ? nullptr : engine->singletonInstance<T*>(typeId);
}

} // namespace kobalin
