// The listening socket of the service. It reads each request head of a connection before the HTTP server does
// and refuses, with a JSON error and a closed connection, what the service never serves:
//   400  two Content-Length headers, no Host header, or a WebSocket upgrade other than the relay's GET /
//   403  a Host header that names neither the bound address nor the public address's host (so that a web page
//        on another origin cannot reach the service through DNS rebinding)
//   415  a POST whose Content-Type is not application/json
//   413  a declared or received body larger than the limit (never buffered in full)
//   431  a request head larger than 64 KiB
#pragma once

#include <QStringList>
#include <QTcpServer>

namespace kobalin::service {

class GuardedTcpServer : public QTcpServer {
    Q_OBJECT
public:
    // `hosts`: the names a request's Host header may give (without a port), compared without regard to case.
    GuardedTcpServer(qint64 maxBodyBytes, QStringList hosts, QObject* parent = nullptr);

    int openConnections() const { return m_open; }

signals:
    // A connection was accepted, or one ended (closed by either side, or its socket deleted).
    void openConnectionsChanged(int open);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    qint64 m_maxBodyBytes;
    QStringList m_hosts;
    int m_open = 0;
};

} // namespace kobalin::service
