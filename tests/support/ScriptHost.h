// A QML engine for driving an object's QML faces from JavaScript in a C++ test: scripts see the object as
// `store` and collect what their callbacks hand over in `sink`.
#pragma once

#include <QMap>
#include <QObject>
#include <QQmlEngine>
#include <QString>

namespace kobalin::test {

// Collects what JavaScript callbacks hand over (the global object of a QML engine does not take new members).
class Sink : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE void put(const QString& key, const QString& value) { values.insert(key, value); }
    QMap<QString, QString> values;
};

struct ScriptHost {
    explicit ScriptHost(QObject& store) {
        QQmlEngine::setObjectOwnership(&store, QQmlEngine::CppOwnership);
        QQmlEngine::setObjectOwnership(&sink, QQmlEngine::CppOwnership);
        engine.globalObject().setProperty("store", engine.newQObject(&store));
        engine.globalObject().setProperty("sink", engine.newQObject(&sink));
    }
    Sink sink;
    QQmlEngine engine;
};

} // namespace kobalin::test
