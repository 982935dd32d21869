// The listening socket a service manager hands over (systemd's socket activation: LISTEN_PID names this process,
// LISTEN_FDS counts the sockets, which start at descriptor 3), and the quiet-period exit that goes with it.
#pragma once

#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QTimer>

namespace kobalin::service {

class GuardedTcpServer;

struct HandedSocket {
    int descriptor = -1; // -1: nothing was handed over, the service listens by itself
    QHostAddress address;
    QString error; // set when a socket was handed over but cannot be served
};

// Takes the socket handed to this process, once: clears LISTEN_PID, LISTEN_FDS and LISTEN_FDNAMES so that
// children do not inherit them, and marks the descriptor close-on-exec. Only one listening TCP stream socket on a
// loopback address is served; anything else is an error.
HandedSocket takeHandedSocket();

// Quits the application once the server has had no open connection for `quietMs`; the service manager keeps
// listening and starts the service again on the next connection.
class QuietExit : public QObject {
    Q_OBJECT
public:
    QuietExit(GuardedTcpServer& server, int quietMs, QObject* parent = nullptr);

private:
    QTimer m_timer;
};

} // namespace kobalin::service
