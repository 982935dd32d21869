// Audio fixtures for the player tests: PCM WAV clips of a chosen length, and a loopback HTTP server that
// serves a folder with byte-range support (as the reference service does for media).
#pragma once

#include <QDir>
#include <QFile>
#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QUrl>
#include <QtEndian>

#include <atomic>
#include <cmath>

namespace kobalin::test {

template <class T> void appendLittleEndian(QByteArray& out, T value) {
    char bytes[sizeof(T)];
    qToLittleEndian(value, bytes);
    out.append(bytes, sizeof(T));
}

// Writes a mono 16-bit 8 kHz WAV of `durationMs` holding a quiet tone.
inline bool writeWav(const QString& path, int durationMs) {
    constexpr int rate = 8000;
    const int samples = rate * durationMs / 1000;
    QByteArray pcm(samples * 2, Qt::Uninitialized);
    for (int i = 0; i < samples; ++i) {
        const auto value = static_cast<qint16>(3000 * std::sin(2 * M_PI * 440 * i / rate));
        qToLittleEndian(value, pcm.data() + 2 * i);
    }
    QByteArray wav;
    const auto u32 = [&wav](quint32 v) { appendLittleEndian(wav, v); };
    const auto u16 = [&wav](quint16 v) { appendLittleEndian(wav, v); };
    wav.append("RIFF");
    u32(36 + static_cast<quint32>(pcm.size()));
    wav.append("WAVEfmt ");
    u32(16);
    u16(1);        // PCM
    u16(1);        // mono
    u32(rate);     // sample rate
    u32(rate * 2); // byte rate
    u16(2);        // block align
    u16(16);       // bits per sample
    wav.append("data");
    u32(static_cast<quint32>(pcm.size()));
    wav.append(pcm);

    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(wav) == wav.size();
}

// Serves the files of one folder on 127.0.0.1, answering "Range: bytes=a-" / "bytes=a-b" with 206. It runs on
// its own thread: the media backend may open a link synchronously on the thread that asks.
class AudioFileServer : public QThread {
public:
    explicit AudioFileServer(QString folder) : m_folder(std::move(folder)) {}
    ~AudioFileServer() override {
        quit();
        wait();
    }

    // Starts the thread and waits until the server listens; false when it could not.
    bool listen() {
        start();
        m_ready.acquire();
        return m_port != 0;
    }
    QUrl url(const QString& name) const { return QUrl(QStringLiteral("http://127.0.0.1:%1/%2").arg(m_port).arg(name)); }

protected:
    void run() override {
        QTcpServer server;
        QHash<QTcpSocket*, QByteArray> pending;
        QObject::connect(&server, &QTcpServer::newConnection, &server, [&] {
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, &pending] {
                    QByteArray& request = pending[socket];
                    request += socket->readAll();
                    if (request.contains("\r\n\r\n"))
                        answer(socket, pending.take(socket));
                });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        m_port = server.listen(QHostAddress::LocalHost) ? server.serverPort() : 0;
        m_ready.release();
        exec();
    }

private:
    void answer(QTcpSocket* socket, const QByteArray& request) const {
        const QList<QByteArray> lines = request.split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        QByteArray range;
        for (const QByteArray& line : lines)
            if (line.toLower().startsWith("range:"))
                range = line.mid(6).trimmed();

        QFile file(QDir(m_folder).filePath(QString::fromUtf8(first.value(1)).mid(1)));
        if (first.value(0) != "GET" || !file.open(QIODevice::ReadOnly)) {
            socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            socket->disconnectFromHost();
            return;
        }
        const QByteArray body = file.readAll();
        qint64 from = 0;
        qint64 to = body.size() - 1;
        const bool partial = range.startsWith("bytes=");
        if (partial) {
            const QList<QByteArray> bounds = range.mid(6).split('-');
            from = bounds.value(0).toLongLong();
            if (!bounds.value(1).isEmpty())
                to = std::min<qint64>(to, bounds.value(1).toLongLong());
        }
        QByteArray head = partial ? "HTTP/1.1 206 Partial Content\r\n" : "HTTP/1.1 200 OK\r\n";
        head += "Content-Type: audio/wav\r\nAccept-Ranges: bytes\r\nConnection: close\r\n";
        if (partial)
            head += "Content-Range: bytes " + QByteArray::number(from) + '-' + QByteArray::number(to) + '/' +
                    QByteArray::number(body.size()) + "\r\n";
        head += "Content-Length: " + QByteArray::number(to - from + 1) + "\r\n\r\n";
        socket->write(head + body.mid(from, to - from + 1));
        socket->disconnectFromHost();
    }

    QString m_folder;
    QSemaphore m_ready;
    std::atomic<quint16> m_port = 0;
};

} // namespace kobalin::test
