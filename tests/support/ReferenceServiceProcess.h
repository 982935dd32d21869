// The built reference service as a child process on a free loopback port. Tests that use it define
// KOBALIN_SERVICE_BINARY as the service's path. signIn() gives a learner a session the way the application gets
// one: paired through the service's relay, then signed in.
#pragma once

#include <QDebug>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace kobalin::test {

class ReferenceServiceProcess {
public:
    ~ReferenceServiceProcess() { stop(); }

    bool start(const QStringList& arguments, const QString& cacheDir,
               const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
        m_process.setProgram(QStringLiteral(KOBALIN_SERVICE_BINARY));
        m_process.setProcessEnvironment(environment);
        m_process.setArguments(QStringList{QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--cache"),
                                           cacheDir, QStringLiteral("--no-prepare")} +
                               arguments);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start();
        if (!m_process.waitForStarted(5000)) {
            return false;
        }
        static const QRegularExpression listening(QStringLiteral("listening on http://127\\.0\\.0\\.1:(\\d+)"));
        m_output.clear();
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 20000) {
            m_process.waitForReadyRead(200);
            m_output += m_process.readAll();
            const QRegularExpressionMatch match = listening.match(QString::fromUtf8(m_output));
            if (match.hasMatch()) {
                port = static_cast<quint16>(match.captured(1).toUInt());
                return true;
            }
            if (m_process.state() != QProcess::Running) {
                break;
            }
        }
        qWarning() << "service did not start:" << m_output;
        return false;
    }

    // A session token for `userId` (empty, with a warning, when the service gave none).
    QString signIn(const QString& userId) const {
        QProcess signIn;
        signIn.start(QStringLiteral(KOBALIN_SERVICE_BINARY),
                     {QStringLiteral("sign-in"), userId, QStringLiteral("--port"), QString::number(port)});
        if (!signIn.waitForFinished(15000) || signIn.exitCode() != 0) {
            qWarning() << "sign-in failed:" << signIn.readAllStandardError();
            return {};
        }
        return QString::fromLatin1(signIn.readAllStandardOutput().trimmed());
    }

    // The requests the service has answered since it started listening, in order, one "METHOD /path -> status"
    // line each, as its log names them.
    QStringList requestLines() {
        m_log += m_process.readAll();
        static const QRegularExpression request(QStringLiteral("^[A-Z]+ /\\S* -> "));
        QStringList lines;
        for (const QByteArray& line : m_log.split('\n')) {
            const QString text = QString::fromUtf8(line);
            if (request.match(text).hasMatch()) {
                lines << text;
            }
        }
        return lines;
    }

    // What the service printed up to the line that it listens.
    QByteArray startOutput() const { return m_output; }
    qint64 processId() const { return m_process.processId(); }

    void stop() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(5000)) {
                m_process.kill();
                m_process.waitForFinished(2000);
            }
        }
    }

    // The service's address, for a ServerVariable pointed at it.
    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(port); }

    quint16 port = 0;

private:
    QProcess m_process;
    QByteArray m_output;
    QByteArray m_log;
};

} // namespace kobalin::test
