/*
 * Turns fault names into Fault values and back, keeps the rules read from PATTERN=KIND text in the
 * order they were added, and picks the fault for a request. faultFor checks an allowed header
 * first, then walks the rules, so the earliest matching rule wins and later ones for the same path
 * are never reached.
 */
#include "FaultPlan.h"

namespace kobalin::service {

std::optional<Fault> FaultPlan::faultFromText(const QString& text) {
    const QString kind = text.trimmed().toLower();
    bool number = false;
    // The text was trimmed and lower-cased first, so " 503 " parses as a number and becomes a
    // Status fault, while "Hang" fails toInt and is matched against the named kinds below.
    const int status = kind.toInt(&number);
    if (number) {
        // A number outside 400 to 599, such as "200", gives no fault, just as an unknown word
        // does.
        if (status < 400 || status > 599) {
            return std::nullopt;
        }
        return Fault{FaultKind::Status, status};
    }
    if (kind == QLatin1String("malformed")) {
        return Fault{FaultKind::MalformedJson};
    }
    if (kind == QLatin1String("truncated")) {
        return Fault{FaultKind::Truncated};
    }
    if (kind == QLatin1String("hang")) {
        return Fault{FaultKind::Hang};
    }
    if (kind == QLatin1String("lost")) {
        return Fault{FaultKind::Lost};
    }
    return std::nullopt;
}

QString FaultPlan::faultText(const Fault& fault) {
    switch (fault.kind) {
    case FaultKind::Status:
        return QString::number(fault.status);
    case FaultKind::MalformedJson:
        return QStringLiteral("malformed");
    case FaultKind::Truncated:
        return QStringLiteral("truncated");
    case FaultKind::Hang:
        return QStringLiteral("hang");
    case FaultKind::Lost:
        return QStringLiteral("lost");
    }
    return {};
}

bool FaultPlan::addRule(const QString& rule, QString* error) {
    // The last '=' splits the rule, so a pattern may itself contain '=': "a=b=503" gives pattern
    // "a=b" and kind "503". Requiring equals > 0 refuses "=503" and text without '='.
    const qsizetype equals = rule.lastIndexOf(QLatin1Char('='));
    const QString pattern = equals > 0 ? rule.left(equals).trimmed() : QString();
    const auto fault = equals > 0 ? faultFromText(rule.mid(equals + 1)) : std::nullopt;
    if (pattern.isEmpty() || !fault) {
        if (error) {
            *error = QStringLiteral("--fault wants PATTERN=KIND with KIND a status from 400 to 599, malformed, "
                                    "truncated, hang or lost; got \"%1\"")
                         .arg(rule);
        }
        return false;
    }
    m_rules.append(Rule{pattern, *fault});
    return true;
}

std::optional<Fault> FaultPlan::faultFor(const QString& path, const QByteArray& headerValue) const {
    if (m_headerAllowed && !headerValue.isEmpty()) {
        if (const auto fault = faultFromText(QString::fromLatin1(headerValue))) {
            return fault;
        }
    }
    for (const Rule& rule : m_rules) {
        // A pattern matches anywhere in the path, not only at its start; "*" is special only when
        // it is the whole pattern.
        if (rule.pattern == QLatin1String("*") || path.contains(rule.pattern)) {
            return rule.fault;
        }
    }
    return std::nullopt;
}

} // namespace kobalin::service
