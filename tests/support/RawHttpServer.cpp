/*
 * Records each HTTP request that reaches a loopback port and answers it with a reply that tests
 * can set. The constructor accepts connections and sends each socket's readyRead to onReadyRead.
 * That method gathers bytes per socket until the header block and the body named by Content-Length
 * are complete. It then records the request and emits requestReceived. Next it either answers the
 * request or, while withholding, parks the socket in m_pending. answerPending and answerLatest
 * later send parked sockets through answer, which closes the connection after writing.
 */
#include "RawHttpServer.h"

#include <algorithm>

#include <QUrl>

namespace kobalin::test {

// Linear search where the first match wins, returning an empty array when the name is absent; pass
// the name in lower case, because onReadyRead stores names lowered.
QByteArray RecordedRequest::header(const QByteArray& lowerName) const {
    for (const auto& [name, value] : headers)
        if (name == lowerName)
            return value;
    return {};
}

RawHttpServer::RawHttpServer() {
    // Port 0 lets the system choose a free port, which url() reads back through serverPort().
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            // Parenting each accepted socket to this object ties its lifetime to the server.
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        }
    });
}

QUrl RawHttpServer::url(const QString& path) const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
}

void RawHttpServer::respond(int status, QByteArray body, QByteArray contentType) {
    // Holds for every answer written after this call, including withheld sockets answered later.
    m_status = status;
    m_body = std::move(body);
    m_contentType = std::move(contentType);
}

void RawHttpServer::answerPending() {
    m_withhold = false;
    // A QPointer turns null once its socket is destroyed, so such sockets are skipped.
    for (const auto& socket : std::as_const(m_pending))
        if (socket)
            answer(socket);
    m_pending.clear();
}

// Answers the newest withheld request only; m_withhold stays set, so later requests are still
// withheld.
void RawHttpServer::answerLatest() {
    if (m_pending.isEmpty())
        return;
    if (const QPointer<QTcpSocket> socket = m_pending.takeLast())
        answer(socket);
}

int RawHttpServer::withheldOpen() const {
    // Sockets already destroyed, or no longer connected, are not counted.
    return static_cast<int>(std::count_if(m_pending.begin(), m_pending.end(), [](const QPointer<QTcpSocket>& socket) {
        return socket && socket->state() == QAbstractSocket::ConnectedState;
    }));
}

void RawHttpServer::onReadyRead(QTcpSocket* socket) {
    // operator[] creates an empty buffer for a socket's first chunk.
    QByteArray& buffer = m_buffers[socket];
    buffer += socket->readAll();
    // Until the blank line arrives, the header block is incomplete and nothing is parsed; each
    // later chunk parses the headers again from the start.
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;
    RecordedRequest request;
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    // "GET /a HTTP/1.1" gives method GET and path /a; value() yields an empty array for any
    // missing part.
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    request.method = requestLine.value(0);
    request.path = requestLine.value(1);
    // Without a Content-Length header the body is taken to be empty.
    qsizetype length = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        const QByteArray name = lines[i].left(colon).trimmed().toLower();
        const QByteArray value = lines[i].mid(colon + 1).trimmed();
        request.headers.append({name, value});
        if (name == "content-length")
            length = value.toLongLong();
    }
    // With headerEnd 40 and length 10 the buffer needs 54 bytes: 40 header bytes, 4 for the blank
    // line and 10 of body.
    if (buffer.size() < headerEnd + 4 + length)
        return;
    request.body = buffer.mid(headerEnd + 4, length);
    // Dropping the buffer here means a later request on the same socket starts from an empty
    // buffer.
    m_buffers.remove(socket);
    requests.append(request);
    emit requestReceived();
    if (m_withhold)
        m_pending.append(socket);
    else
        answer(socket);
}

void RawHttpServer::answer(QTcpSocket* socket) {
    // The reason phrase is the fixed word "Status" whatever the code.
    QByteArray reply = "HTTP/1.1 " + QByteArray::number(m_status) + " Status\r\n";
    if (!m_contentType.isEmpty())
        reply += "Content-Type: " + m_contentType + "\r\n";
    // With breakOff a body "{}" is announced as 4 bytes, 2 are sent and the connection closes, so
    // the client sees a short body.
    const qsizetype promised = m_breakOff ? 2 * m_body.size() : m_body.size();
    reply += "Content-Length: " + QByteArray::number(promised) + "\r\nConnection: close\r\n\r\n" + m_body;
    socket->write(reply);
    // disconnectFromHost closes only after the written bytes are flushed.
    socket->disconnectFromHost();
}

} // namespace kobalin::test
