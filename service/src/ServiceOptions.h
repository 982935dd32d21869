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
    FaultPlan faults; // with --allow-fault-header, the X-Kobalin-Fault header too
    qint64 maxBodyBytes = 1024 * 1024;
    QString cacheDir;
    QString contentDir = QStringLiteral(":/content");
    QString publicUrl; // default http://127.0.0.1:<port>
    QString legacyBase;
    bool prepareMedia = false;       // every media file made before serving
    bool prepareInBackground = true; // every media file made while serving (off with --no-prepare)
    bool openAccess = false;         // requests without a session header reach any learner's records
    int exitWhenIdleMs = 0;          // with a handed socket: exit after this long without a connection (0: never)
    qint64 roomLifetimeMs = 10 * 60 * 1000; // with a shared database: a pairing room's life without renewal

    // The `pair` and `sign-in` commands
    enum class Command { Serve, Pair, SignIn };
    Command command = Command::Serve;
    QString pairCode;
    QString pairUser, pairName, pairImage;
};

// Parses the arguments; on --help, a malformed option or a missing value it prints and sets exitCode.
// Returns true when the service (or a command) should run.
bool parseServiceOptions(const QStringList& arguments, ServiceOptions& options, int& exitCode);

} // namespace kobalin::service
