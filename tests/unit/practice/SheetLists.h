// Answer-sheet lists for the attempt tests.
#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

namespace kobalin::test {

inline QJsonArray array(const char* json) {
    return QJsonDocument::fromJson(json).array();
}

// A score list with `correct` entries scoring 1 among `total`.
inline QJsonArray scores(int correct, int total) {
    QJsonArray list;
    for (int i = 1; i <= total; ++i)
        list.append(QJsonObject{{QStringLiteral("title"), QStringLiteral("Question %1").arg(i)},
                                {QStringLiteral("score"), i <= correct ? 1 : 0}});
    return list;
}

} // namespace kobalin::test
