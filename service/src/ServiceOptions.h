// The command line of kobalin-reference-service.
#pragma once

#include "FaultPlan.h"

#include <QString>
#include <QStringList>

namespace kobalin::service {

struct ServiceOptions {
    quint16 port = 0;
    QString host = QStringLiteral("127.0.0.1");
    QString database = QStringLiteral(":memory:");
    bool autoPair = false;
    int autoPairDelayMs = 3000;
    FaultPlan faults;
    qint64 maxBodyBytes = 1024 * 1024;
    QString cacheDir;
    QString contentDir = QStringLiteral(":/content");
    QString publicUrl; // default http://127.0.0.1:<port>
    QString legacyBase;
    bool prepareMedia = false;

    // The `pair` command
    bool pairCommand = false;
    QString pairCode;
    QString pairUser, pairName, pairImage;
};

// Parses the arguments; on --help, a malformed option or a missing value it prints and sets exitCode.
// Returns true when the service (or the pair command) should run.
bool parseServiceOptions(const QStringList& arguments, ServiceOptions& options, int& exitCode);

} // namespace kobalin::service
