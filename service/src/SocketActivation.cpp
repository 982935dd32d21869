/*
 * Adopts a listening socket that a service manager passed in at descriptor 3, and stops the
 * process after a quiet period. takeHandedSocket reads and clears LISTEN_PID and LISTEN_FDS, and
 * closes the descriptors it will not serve. It then checks the remaining one with boundAddress and
 * socketOption, and returns either the socket or an error text. QuietExit follows the server's
 * count of open connections with a single-shot timer that quits the application.
 */
#include "SocketActivation.h"

#include "GuardedTcpServer.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QTextStream>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>

namespace kobalin::service {

namespace {

constexpr int firstHandedDescriptor = 3;

// The address a socket is bound to, or a null address for a socket that is not IPv4 or IPv6.
QHostAddress boundAddress(int descriptor) {
    // Returns a null address when getsockname fails or the family is neither IPv4 nor IPv6, for
    // example a Unix-domain socket, so the caller rejects both.
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    if (getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        return {};
    }
    QHostAddress host;
    if (address.ss_family == AF_INET || address.ss_family == AF_INET6) {
        host.setAddress(reinterpret_cast<const sockaddr*>(&address));
    }
    return host;
}

int socketOption(int descriptor, int option) {
    int value = 0;
    socklen_t length = sizeof(value);
    // A failed query gives -1, which never equals SOCK_STREAM or 1, so it is rejected like a wrong
    // answer.
    return getsockopt(descriptor, SOL_SOCKET, option, &value, &length) == 0 ? value : -1;
}

} // namespace

HandedSocket takeHandedSocket() {
    const QByteArray pid = qgetenv("LISTEN_PID");
    const QByteArray count = qgetenv("LISTEN_FDS");
    // The variables are cleared before any check, so a second call, and every child, sees no
    // handed socket.
    unsetenv("LISTEN_PID");
    unsetenv("LISTEN_FDS");
    unsetenv("LISTEN_FDNAMES");
    bool pidOk = false;
    bool countOk = false;
    const qint64 forPid = pid.toLongLong(&pidOk);
    const int sockets = count.toInt(&countOk);
    // Variables meant for another process (a parent that was activated and did not clear them) are not ours.
    if (!pidOk || !countOk || forPid != getpid() || sockets < 1) {
        return {};
    }
    // With LISTEN_FDS=3 this closes 4 and 5; descriptor 3 is closed just below, since more than
    // one socket is an error.
    for (int extra = firstHandedDescriptor + 1; extra < firstHandedDescriptor + sockets; ++extra) {
        close(extra);
    }
    const int descriptor = firstHandedDescriptor;
    if (sockets != 1) {
        close(descriptor);
        return {-1, {}, QStringLiteral("%1 sockets were handed over; the service serves one").arg(sockets)};
    }
    fcntl(descriptor, F_SETFD, FD_CLOEXEC);
    const QHostAddress address = boundAddress(descriptor);
    if (socketOption(descriptor, SO_TYPE) != SOCK_STREAM || socketOption(descriptor, SO_ACCEPTCONN) != 1 ||
        address.isNull()) {
        close(descriptor);
        return {-1, {}, QStringLiteral("the handed socket is not a listening TCP socket")};
    }
    if (!address.isLoopback()) {
        close(descriptor);
        return {-1,
                {},
                QStringLiteral("the handed socket listens on %1; the service is served on a loopback address only")
                    .arg(address.toString())};
    }
    return {descriptor, address, {}};
}

QuietExit::QuietExit(GuardedTcpServer& server, int quietMs, QObject* parent) : QObject(parent) {
    m_timer.setSingleShot(true);
    m_timer.setInterval(quietMs);
    // quietMs / 1000 is integer division: 1500 ms prints 1 s.
    connect(&m_timer, &QTimer::timeout, this, [quietMs] {
        QTextStream(stdout) << "no connection for " << quietMs / 1000 << " s: exiting" << Qt::endl;
        QCoreApplication::quit();
    });
    connect(&server, &GuardedTcpServer::openConnectionsChanged, this, [this](int open) {
        if (open == 0) {
            m_timer.start();
        } else {
            m_timer.stop();
        }
    });
    // The timer starts at once, so a process that never receives a connection also quits.
    m_timer.start();
}

} // namespace kobalin::service
