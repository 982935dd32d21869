// Chosen failures, so that the application's failure paths can be exercised against a real server:
// --fault PATTERN=KIND (PATTERN a part of the path, or * for every path) and, only when the service runs with
// --allow-fault-header, the request header X-Kobalin-Fault: KIND. Kinds: a status from 400 to 599 (a JSON error
// with that status), malformed (invalid JSON), truncated (body cut short), hang (no answer), lost (the request is
// served, then the connection closes without an answer).
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace kobalin::service {

enum class FaultKind { Status, MalformedJson, Truncated, Hang, Lost };

struct Fault {
    FaultKind kind = FaultKind::Status;
    int status = 500; // for FaultKind::Status

    friend bool operator==(const Fault&, const Fault&) = default;
};

class FaultPlan {
public:
    // Adds a rule from "PATTERN=KIND"; returns false (with a message) when it cannot be read.
    bool addRule(const QString& rule, QString* error);
    // Lets the X-Kobalin-Fault header choose a failure; without this the header is ignored, so that a client
    // cannot make the service hang or fail for others.
    void allowHeader() { m_headerAllowed = true; }
    // The fault for a request: an allowed header wins over the rules. A header naming no known kind is ignored.
    std::optional<Fault> faultFor(const QString& path, const QByteArray& headerValue) const;
    static std::optional<Fault> faultFromText(const QString& text);
    static QString faultText(const Fault& fault);
    bool isEmpty() const { return m_rules.isEmpty(); }

private:
    struct Rule {
        QString pattern;
        Fault fault;
    };
    QList<Rule> m_rules;
    bool m_headerAllowed = false;
};

} // namespace kobalin::service
