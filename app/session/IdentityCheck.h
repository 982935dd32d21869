// What the identity check decided about protected work, read from its result text: "success" lets the work go
// on; a text containing "Fail" (case-sensitive) stops it. A stop whose text names "Login" asks the learner to sign
// in; any other stop is a refusal of access.
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace kobalin {

class IdentityCheck {
    Q_GADGET
    QML_VALUE_TYPE(identityCheck)
    Q_PROPERTY(bool allowed READ allowed CONSTANT)
    Q_PROPERTY(bool signInNeeded READ signInNeeded CONSTANT)
    Q_PROPERTY(QString reason READ reason CONSTANT)

public:
    IdentityCheck() = default;
    explicit IdentityCheck(QString result) : m_result(std::move(result)) {}

    bool allowed() const { return !m_result.contains(QLatin1String("Fail"), Qt::CaseSensitive); }
    bool signInNeeded() const { return !allowed() && m_result.contains(QLatin1String("Login"), Qt::CaseSensitive); }
    // The result text, which the prompts show.
    QString reason() const { return m_result; }

    bool operator==(const IdentityCheck&) const = default;

private:
    QString m_result = QStringLiteral("success");
};

} // namespace kobalin
