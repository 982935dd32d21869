// Chosen failures, so that the application's failure paths can be exercised against a real server:
// --fault PATTERN=KIND (PATTERN a part of the path, or * for every path) and, only when the service runs with
// --allow-fault-header, the request header X-Kobalin-Fault: KIND. Kinds: 500, malformed (invalid JSON), truncated
// (body cut short), hang (no answer).
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace kobalin::service {

enum class FaultKind { ServerError, MalformedJson, Truncated, Hang };

class FaultPlan {
public:
    // Adds a rule from "PATTERN=KIND"; returns false (with a message) when it cannot be read.
    bool addRule(const QString& rule, QString* error);
    // Lets the X-Kobalin-Fault header choose a failure; without this the header is ignored, so that a client
    // cannot make the service hang or fail for others.
    void allowHeader() { m_headerAllowed = true; }
    // The fault for a request: an allowed header wins over the rules. A header naming no known kind is ignored.
    std::optional<FaultKind> faultFor(const QString& path, const QByteArray& headerValue) const;
    static std::optional<FaultKind> kindFromText(const QString& text);
    static QString kindText(FaultKind kind);
    bool isEmpty() const { return m_rules.isEmpty(); }

private:
    struct Rule {
        QString pattern;
        FaultKind kind;
    };
    QList<Rule> m_rules;
    bool m_headerAllowed = false;
};

} // namespace kobalin::service
