#include "FaultPlan.h"

namespace kobalin::service {

std::optional<FaultKind> FaultPlan::kindFromText(const QString& text) {
    const QString kind = text.trimmed().toLower();
    if (kind == QLatin1String("500")) {
        return FaultKind::ServerError;
    }
    if (kind == QLatin1String("malformed")) {
        return FaultKind::MalformedJson;
    }
    if (kind == QLatin1String("truncated")) {
        return FaultKind::Truncated;
    }
    if (kind == QLatin1String("hang")) {
        return FaultKind::Hang;
    }
    return std::nullopt;
}

QString FaultPlan::kindText(FaultKind kind) {
    switch (kind) {
    case FaultKind::ServerError:
        return QStringLiteral("500");
    case FaultKind::MalformedJson:
        return QStringLiteral("malformed");
    case FaultKind::Truncated:
        return QStringLiteral("truncated");
    case FaultKind::Hang:
        return QStringLiteral("hang");
    }
    return {};
}

bool FaultPlan::addRule(const QString& rule, QString* error) {
    const qsizetype equals = rule.lastIndexOf(QLatin1Char('='));
    const QString pattern = equals > 0 ? rule.left(equals).trimmed() : QString();
    const auto kind = equals > 0 ? kindFromText(rule.mid(equals + 1)) : std::nullopt;
    if (pattern.isEmpty() || !kind) {
        if (error) {
            *error = QStringLiteral("--fault wants PATTERN=KIND with KIND one of 500, malformed, truncated, hang; "
                                    "got \"%1\"")
                         .arg(rule);
        }
        return false;
    }
    m_rules.append(Rule{pattern, *kind});
    return true;
}

std::optional<FaultKind> FaultPlan::faultFor(const QString& path, const QByteArray& headerValue) const {
    if (m_headerAllowed && !headerValue.isEmpty()) {
        if (const auto kind = kindFromText(QString::fromLatin1(headerValue))) {
            return kind;
        }
    }
    for (const Rule& rule : m_rules) {
        if (rule.pattern == QLatin1String("*") || path.contains(rule.pattern)) {
            return rule.kind;
        }
    }
    return std::nullopt;
}

} // namespace kobalin::service
