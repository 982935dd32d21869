// Qt Quick Test runner of the screens fed with hostile server text and links. The reference service runs on the
// build's port (the address every screen asks) with a copy of its content tables in which some texts carry
// markup (tests/data/hostile-content/hostile.json); those texts point their pictures at a server of this
// process that records every request. `hostile` in QML gives the texts, the recorded requests, the log lines,
// a picture on disk and the phone side of pairing.
#include "LogCapture.h"
#include "QmlTestSetup.h"
#include "RawHttpServer.h"
#include "ReferenceServiceProcess.h"

#include <KobalinSettings.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtQuickTest>

#include <memory>
#include <vector>

namespace kobalin::test {

namespace {

QJsonDocument readJson(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return QJsonDocument::fromJson(file.readAll());
}

// `value` with `text` put at `path` (member names and array positions), which must already exist.
QJsonValue replaced(const QJsonValue& value, const QJsonArray& path, qsizetype at, const QString& text) {
    if (at == path.size())
        return text;
    const QJsonValue step = path.at(at);
    if (step.isString()) {
        QJsonObject object = value.toObject();
        if (!object.contains(step.toString()))
            qFatal("hostile content: no member %s", qPrintable(step.toString()));
        object.insert(step.toString(), replaced(object.value(step.toString()), path, at + 1, text));
        return object;
    }
    QJsonArray array = value.toArray();
    const qsizetype index = step.toInt(-1);
    if (index < 0 || index >= array.size())
        qFatal("hostile content: no element %lld", static_cast<long long>(index));
    array.replace(index, replaced(array.at(index), path, at + 1, text));
    return array;
}

} // namespace

class HostileContent : public QObject {
    Q_OBJECT
public:
    // Writes the content tables with the hostile texts, then starts the service on them.
    bool start() {
        // Made here, not with this object: the setup object exists before the application does.
        m_pictures = std::make_unique<RawHttpServer>();
        m_pictures->respond(404, "not here", "text/plain");
        const QString sourceDir = qEnvironmentVariable("KOBALIN_SOURCE_DIR");
        const QJsonObject fixture = readJson(sourceDir + "/tests/data/hostile-content/hostile.json").object();
        QHash<QString, QJsonObject> tables;
        for (const QString& name : QDir(sourceDir + "/service/content").entryList({"*.json"}))
            tables.insert(name, readJson(sourceDir + "/service/content/" + name).object());
        for (const QJsonValue& entry : fixture.value("content").toArray()) {
            const QJsonObject edit = entry.toObject();
            const QString text = withServer(edit.value("text").toString());
            m_texts.insert(edit.value("name").toString(), text);
            const QString table = edit.value("table").toString();
            tables[table] = replaced(tables.value(table), edit.value("path").toArray(), 0, text).toObject();
        }
        for (const QJsonValue& entry : fixture.value("direct").toArray())
            m_texts.insert(entry["name"].toString(), withServer(entry["text"].toString()));
        for (auto it = tables.cbegin(); it != tables.cend(); ++it) {
            QFile file(m_content.filePath(it.key()));
            if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(it.value()).toJson()) < 0)
                return false;
        }
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        if (!picture.save(m_content.filePath("local.png")))
            return false;
        const QString port = QString::number(settings::servicePort);
        return m_service.start({"--port", port, "--content", m_content.path()}, m_cache.path());
    }
    void stop() { m_service.stop(); }

    Q_INVOKABLE QString text(const QString& name) const {
        // A warning, not a fatal error, for a misspelt name: the service must still be stopped.
        if (!m_texts.contains(name))
            qWarning("hostile content: no text %s", qPrintable(name));
        return m_texts.value(name);
    }
    // The address of the recording server, ending in "/", for a picture that should be asked for.
    Q_INVOKABLE QString pictureServer() const { return m_pictures->url("/").toString(); }
    // The paths asked of the recording server so far.
    Q_INVOKABLE QStringList requests() const {
        QStringList paths;
        for (const RecordedRequest& request : m_pictures->requests)
            paths << QString::fromUtf8(request.path);
        return paths;
    }
    Q_INVOKABLE void clear() {
        m_pictures->requests.clear();
        m_log.lines.clear();
    }
    Q_INVOKABLE QStringList logLines() const { return m_log.lines; }
    // The web address of a picture of `width` × `height` pixels, served by a server of its own.
    Q_INVOKABLE QString remotePicture(int width, int height) {
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QByteArray png;
        QBuffer buffer(&png);
        if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG"))
            return {};
        m_pictureServers.push_back(std::make_unique<RawHttpServer>());
        m_pictureServers.back()->respond(200, png, "image/png");
        return m_pictureServers.back()->url("/picture.png").toString();
    }
    // A readable picture on this machine's disk.
    Q_INVOKABLE QString localPicture() const { return QUrl::fromLocalFile(m_content.filePath("local.png")).toString(); }
    // A test's catalogue record as the screens take it, for the test `id` (any text).
    Q_INVOKABLE QVariantMap readingTest(const QString& id) const {
        return {{"testID", id},
                {"displayTitle", id},
                {"detailsLink", QString::fromUtf8(settings::legacyContentBaseUrl) + "/addNewReading/" + id}};
    }
    // The phone side of pairing: delivers the hostile user (name and picture) to the room `code`.
    Q_INVOKABLE bool pair(const QString& code) {
        QProcess phone;
        phone.setProgram(QStringLiteral(KOBALIN_SERVICE_BINARY));
        phone.setArguments({"pair", code, "--port", QString::number(settings::servicePort), "--user",
                            "hostile-learner-01", "--name", text("userName"), "--image", text("userImage")});
        phone.setProcessChannelMode(QProcess::ForwardedChannels);
        phone.start();
        // The desktop's side of the exchange runs on this thread: wait without blocking it.
        return QTest::qWaitFor([&phone] { return phone.state() == QProcess::NotRunning; }, 20000) &&
               phone.exitStatus() == QProcess::NormalExit && phone.exitCode() == 0;
    }

private:
    QString withServer(QString text) const { return text.replace("{IMG}", m_pictures->url().toString()); }

    std::unique_ptr<RawHttpServer> m_pictures;
    std::vector<std::unique_ptr<RawHttpServer>> m_pictureServers;
    LogCapture m_log;
    QHash<QString, QString> m_texts;
    QTemporaryDir m_content;
    QTemporaryDir m_cache;
    ReferenceServiceProcess m_service;
};

class HostileQmlSetup : public QmlTestSetup {
    Q_OBJECT
public slots:
    // Called once for each test file; the service starts with the first.
    void qmlEngineAvailable(QQmlEngine* engine) {
        QmlTestSetup::qmlEngineAvailable(engine);
        if (!m_started && !(m_started = m_hostile.start()))
            qFatal("the reference service did not start on port %d with the hostile content (is the port busy?)",
                   settings::servicePort);
        engine->rootContext()->setContextProperty(QStringLiteral("hostile"), &m_hostile);
    }
    void cleanupTestCase() { m_hostile.stop(); }

private:
    HostileContent m_hostile;
    bool m_started = false;
};

} // namespace kobalin::test

QUICK_TEST_MAIN_WITH_SETUP(hostile, kobalin::test::HostileQmlSetup)
#include "main.moc"
