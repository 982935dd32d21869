// The listening socket of the service. It watches each connection's request heads before the HTTP server
// reads them and answers 413 (and closes) when a declared or received body is larger than the limit, so that
// an oversized body is never buffered in full.
#pragma once

#include <QTcpServer>

namespace kobalin::service {

class GuardedTcpServer : public QTcpServer {
    Q_OBJECT
public:
    GuardedTcpServer(qint64 maxBodyBytes, QObject* parent = nullptr);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    qint64 m_maxBodyBytes;
};

} // namespace kobalin::service
