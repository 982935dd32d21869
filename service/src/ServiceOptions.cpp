#include "ServiceOptions.h"

#include <KobalinSettings.h>

#include <QCommandLineParser>
#include <QDir>
#include <QStandardPaths>
#include <QTextStream>

namespace kobalin::service {

bool parseServiceOptions(const QStringList& arguments, ServiceOptions& options, int& exitCode) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Kobalin reference service: the main service, the web interface and the pairing relay on one "
                       "loopback port, with sample content.\n\n"
                       "Phone side of pairing:\n"
                       "  kobalin-reference-service pair <pairing code> [--port N] [--user ID --name NAME "
                       "--image URL]\n"
                       "A session for a learner, paired through the relay like the application (prints the token):\n"
                       "  kobalin-reference-service sign-in <user id> [--port N] [--name NAME --image URL]"));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("command"),
                                 QStringLiteral("optional: pair <pairing code>, or sign-in <user id>"),
                                 QStringLiteral("[pair <code> | sign-in <user id>]"));
    const QCommandLineOption port(QStringLiteral("port"),
                                  QStringLiteral("Port to listen on (default %1, the build's setting; 0 picks a free "
                                                 "port and prints it).")
                                      .arg(kobalin::settings::servicePort),
                                  QStringLiteral("N"));
    const QCommandLineOption host(QStringLiteral("host"), QStringLiteral("Address to bind (default 127.0.0.1)."),
                                  QStringLiteral("ADDRESS"));
    const QCommandLineOption database(QStringLiteral("database"),
                                      QStringLiteral("SQLite database file, or :memory: (the default), or a PostgreSQL "
                                                     "database that several instances may share: "
                                                     "postgresql://user@host[:port]/name (the password from "
                                                     "PGPASSWORD or ~/.pgpass; it is never printed)."),
                                      QStringLiteral("PATH|URL"));
    const QCommandLineOption userDatabase(
        QStringLiteral("user-database"),
        QStringLiteral("Keep the records in the SQLite file demo.sqlite of the user's data directory "
                       "(kobalin-reference-service under $XDG_DATA_HOME, by default ~/.local/share)."));
    const QCommandLineOption exitWhenIdle(
        QStringLiteral("exit-when-idle"),
        QStringLiteral("When started with a listening socket handed over by systemd: exit after SECONDS without an "
                       "open connection (systemd starts the service again on the next one). Ignored when the "
                       "service listens by itself."),
        QStringLiteral("SECONDS"));
    const QCommandLineOption roomLifetime(
        QStringLiteral("room-lifetime"),
        QStringLiteral("With a shared PostgreSQL database: SECONDS a pairing room stays open after its instance last "
                       "renewed it (default 600); an instance renews its rooms four times in that time."),
        QStringLiteral("SECONDS"));
    const QCommandLineOption autoPair(QStringLiteral("auto-pair"),
                                      QStringLiteral("Pair every new room with the demo user after a few seconds."));
    const QCommandLineOption autoPairDelay(QStringLiteral("auto-pair-delay"),
                                           QStringLiteral("Delay of --auto-pair in milliseconds (default 3000)."),
                                           QStringLiteral("MS"));
    const QCommandLineOption fault(
        QStringLiteral("fault"),
        QStringLiteral("Make matching requests fail: PATTERN=KIND, PATTERN a part of the path "
                       "or *, KIND a status from 400 to 599, malformed, truncated, hang or lost (served, "
                       "then no answer). Repeatable."),
        QStringLiteral("PATTERN=KIND"));
    const QCommandLineOption faultHeader(
        QStringLiteral("allow-fault-header"),
        QStringLiteral("Let the request header X-Kobalin-Fault: KIND choose a failure per request (for tests)."));
    const QCommandLineOption openAccess(
        QStringLiteral("open-access"),
        QStringLiteral("Serve requests that carry no session header as before sessions were checked: anyone who "
                       "knows a learner's id reads and changes that learner's records, and any id can sign in."));
    const QCommandLineOption maxBody(QStringLiteral("max-body"),
                                     QStringLiteral("Largest request body in bytes (default 1048576)."),
                                     QStringLiteral("BYTES"));
    const QCommandLineOption cache(QStringLiteral("cache"),
                                   QStringLiteral("Directory of generated media (default: the user's cache "
                                                  "directory)."),
                                   QStringLiteral("DIR"));
    const QCommandLineOption content(QStringLiteral("content"),
                                     QStringLiteral("Directory of content tables to use instead of the built-in ones."),
                                     QStringLiteral("DIR"));
    const QCommandLineOption publicUrl(QStringLiteral("public-url"),
                                       QStringLiteral("Address that media links start with (default "
                                                      "http://127.0.0.1:<port>)."),
                                       QStringLiteral("URL"));
    const QCommandLineOption legacy(QStringLiteral("legacy-base"),
                                    QStringLiteral("Prefix of catalogue links (default %1, the build's setting).")
                                        .arg(QString::fromUtf8(kobalin::settings::legacyContentBaseUrl)),
                                    QStringLiteral("URL"));
    const QCommandLineOption prepare(QStringLiteral("prepare-media"),
                                     QStringLiteral("Generate every picture, audio file and video before serving."));
    const QCommandLineOption noPrepare(
        QStringLiteral("no-prepare"),
        QStringLiteral("Do not generate the media in the background while serving (each file is then made on its "
                       "first request)."));
    const QCommandLineOption user(QStringLiteral("user"), QStringLiteral("pair: the user identifier to send."),
                                  QStringLiteral("ID"));
    const QCommandLineOption name(QStringLiteral("name"), QStringLiteral("pair, sign-in: the display name to send."),
                                  QStringLiteral("NAME"));
    const QCommandLineOption image(
        QStringLiteral("image"), QStringLiteral("pair, sign-in: the picture address to send."), QStringLiteral("URL"));
    parser.addOptions({port,          host,   database,    userDatabase, exitWhenIdle, roomLifetime, autoPair,
                       autoPairDelay, fault,  faultHeader, openAccess,   maxBody,      cache,        content,
                       publicUrl,     legacy, prepare,     noPrepare,    user,         name,         image});

    QTextStream err(stderr);
    if (!parser.parse(arguments)) {
        err << parser.errorText() << Qt::endl;
        exitCode = 2;
        return false;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        QTextStream(stdout) << parser.helpText();
        exitCode = 0;
        return false;
    }
    auto fail = [&](const QString& message) {
        err << message << Qt::endl;
        exitCode = 2;
        return false;
    };
    const QStringList positional = parser.positionalArguments();
    if (!positional.isEmpty()) {
        const QString command = positional.first();
        if (positional.size() != 2 || (command != QLatin1String("pair") && command != QLatin1String("sign-in"))) {
            return fail(QStringLiteral("unknown command; the commands are: pair <pairing code>, sign-in <user id>"));
        }
        if (command == QLatin1String("pair")) {
            options.command = ServiceOptions::Command::Pair;
            options.pairCode = positional.at(1);
        } else {
            options.command = ServiceOptions::Command::SignIn;
            options.pairUser = positional.at(1);
        }
    }
    options.port = static_cast<quint16>(kobalin::settings::servicePort);
    if (parser.isSet(port)) {
        bool ok = false;
        const uint value = parser.value(port).toUInt(&ok);
        if (!ok || value > 65535) {
            return fail(QStringLiteral("--port wants a number from 0 to 65535"));
        }
        options.port = static_cast<quint16>(value);
    }
    if (parser.isSet(host)) {
        options.host = parser.value(host);
    }
    if (parser.isSet(database) && parser.isSet(userDatabase)) {
        return fail(QStringLiteral("--database and --user-database name two databases; give one"));
    }
    if (parser.isSet(database)) {
        options.database = parser.value(database);
    }
    if (parser.isSet(userDatabase)) {
        const QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                            QStringLiteral("/kobalin-reference-service");
        if (!QDir().mkpath(dir)) {
            return fail(QStringLiteral("cannot create %1").arg(dir));
        }
        options.database = dir + QStringLiteral("/demo.sqlite");
    }
    if (parser.isSet(exitWhenIdle)) {
        bool ok = false;
        const int seconds = parser.value(exitWhenIdle).toInt(&ok);
        if (!ok || seconds < 1 || seconds > 24 * 3600) {
            return fail(QStringLiteral("--exit-when-idle wants seconds from 1 to 86400"));
        }
        options.exitWhenIdleMs = seconds * 1000;
    }
    if (parser.isSet(roomLifetime)) {
        bool ok = false;
        const int seconds = parser.value(roomLifetime).toInt(&ok);
        if (!ok || seconds < 1 || seconds > 24 * 3600) {
            return fail(QStringLiteral("--room-lifetime wants seconds from 1 to 86400"));
        }
        options.roomLifetimeMs = seconds * qint64{1000};
    }
    options.autoPair = parser.isSet(autoPair);
    if (parser.isSet(autoPairDelay)) {
        bool ok = false;
        options.autoPairDelayMs = parser.value(autoPairDelay).toInt(&ok);
        if (!ok || options.autoPairDelayMs < 0) {
            return fail(QStringLiteral("--auto-pair-delay wants milliseconds"));
        }
    }
    if (parser.isSet(faultHeader)) {
        options.faults.allowHeader();
    }
    options.openAccess = parser.isSet(openAccess);
    for (const QString& rule : parser.values(fault)) {
        QString error;
        if (!options.faults.addRule(rule, &error)) {
            return fail(error);
        }
    }
    if (parser.isSet(maxBody)) {
        bool ok = false;
        options.maxBodyBytes = parser.value(maxBody).toLongLong(&ok);
        if (!ok || options.maxBodyBytes < 1) {
            return fail(QStringLiteral("--max-body wants a positive number of bytes"));
        }
    }
    options.cacheDir = parser.isSet(cache) ? parser.value(cache)
                                           : QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                                                 QStringLiteral("/kobalin-reference-service");
    if (parser.isSet(content)) {
        options.contentDir = QDir(parser.value(content)).absolutePath();
    }
    options.publicUrl = parser.value(publicUrl);
    options.legacyBase =
        parser.isSet(legacy) ? parser.value(legacy) : QString::fromUtf8(kobalin::settings::legacyContentBaseUrl);
    options.prepareMedia = parser.isSet(prepare);
    options.prepareInBackground = !parser.isSet(noPrepare) && !options.prepareMedia;
    if (options.command != ServiceOptions::Command::SignIn) {
        options.pairUser = parser.isSet(user) ? parser.value(user) : QStringLiteral("kobalin-phone-001");
    }
    options.pairName = parser.isSet(name) ? parser.value(name) : QStringLiteral("ผู้เรียนจากโทรศัพท์");
    options.pairImage = parser.value(image);
    return true;
}

} // namespace kobalin::service
