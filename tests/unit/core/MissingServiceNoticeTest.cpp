// The notice that nothing listens where the service on this machine should be: raised by a refused connection on
// a loopback host only, once in a run, and shown once by the window.
#include "core/MissingServiceNotice.h"
#include "QmlTestSetup.h"
#include "core/ServiceClient.h"

#include <QCoroTask>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickView>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

#include <memory>

using namespace kobalin;

namespace {

// An address on this machine where nothing listens.
QUrl closedAddress(const QString& path) {
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost, 0);
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(closed.serverPort()).arg(path));
}

QList<QObject*> openDialogs(QQuickView& view, const QString& title) {
    QList<QObject*> found;
    for (QObject* object : view.contentItem()->findChildren<QObject*>()) {
        if (object->inherits("QQuickDialog") && object->property("title").toString() == title &&
            object->property("opened").toBool()) {
            found << object;
        }
    }
    return found;
}

} // namespace

class MissingServiceNoticeTest : public QObject {
    Q_OBJECT

private slots:
    void onlyLoopbackHostsRaiseIt_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("address"); // empty: not raised
        QTest::newRow("IPv4 loopback") << "http://127.0.0.1:8787/v2/login"
                                       << "http://127.0.0.1:8787";
        QTest::newRow("another loopback address") << "http://127.0.0.2:9000/x"
                                                  << "http://127.0.0.2:9000";
        QTest::newRow("IPv6 loopback") << "http://[::1]:8787/x"
                                       << "http://[::1]:8787";
        QTest::newRow("localhost") << "http://LOCALHOST:8787/x"
                                   << "http://localhost:8787";
        QTest::newRow("pairing socket, named as the service") << "ws://127.0.0.1:8787"
                                                              << "http://127.0.0.1:8787";
        QTest::newRow("user info is not shown") << "http://me:secret@127.0.0.1:8787/x"
                                                << "http://127.0.0.1:8787";
        QTest::newRow("a service elsewhere") << "https://api.example.org/v2/login"
                                             << "";
        QTest::newRow("another machine of the network") << "http://192.168.1.20:8787/x"
                                                        << "";
    }
    void onlyLoopbackHostsRaiseIt() {
        QFETCH(QString, url);
        QFETCH(QString, address);
        MissingServiceNotice notice(nullptr);
        QSignalSpy changed(&notice, &MissingServiceNotice::pendingChanged);
        notice.refused(QUrl(url));
        QCOMPARE(notice.pending(), !address.isEmpty());
        QCOMPARE(notice.address(), address);
        QCOMPARE(changed.size(), address.isEmpty() ? 0 : 1);
    }

    // The run's notice, through a real refused request and the window: one dialog, whatever follows.
    void theWindowShowsItOnceForRefusedRequests() {
        test::QmlTestSetup setup; // the fakes alone: applicationAvailable() would give the notice beforehand
        QQuickStyle::setStyle(QStringLiteral("Material"));
        QQuickView view;
        setup.qmlEngineAvailable(view.engine());
        view.resize(1024, 700);
        QQmlComponent component(view.engine());
        component.setData("import QtQuick\nimport Kobalin\nMyApp { anchors.fill: parent }", QUrl());
        std::unique_ptr<QObject> app(component.create());
        QVERIFY2(app, qPrintable(component.errorString()));
        qobject_cast<QQuickItem*>(app.get())->setParentItem(view.contentItem());
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        const QString title = QStringLiteral("บริการของ Kobalin ยังไม่ได้เปิด");
        const QUrl nothingThere = closedAddress(QStringLiteral("/v2/test-and-quiz/test/test-title/Reading"));
        const ServiceResponse refused = QCoro::waitFor(ServiceClient::post(nothingThere, OrderedJson()));
        QVERIFY(!refused.ok);
        QTRY_COMPARE(openDialogs(view, title).size(), 1);
        QObject* dialog = openDialogs(view, title).first();
        const QString content = dialog->property("content").toString();
        QVERIFY2(content.contains(QStringLiteral("http://127.0.0.1:%1").arg(nothingThere.port())), qPrintable(content));
        QVERIFY(content.contains(QLatin1String("systemctl --user start kobalin-reference-service.socket")));
        QVERIFY(content.contains(QLatin1String("kobalin-reference-service --auto-pair --user-database")));
        QVERIFY(!MissingServiceNotice::instance().pending());

        QMetaObject::invokeMethod(dialog, "close");
        QTRY_COMPARE(openDialogs(view, title).size(), 0);
        // Later refusals, of requests and of the pairing socket's address, stay on their own screens.
        QCoro::waitFor(ServiceClient::post(closedAddress(QStringLiteral("/v2/login")), OrderedJson()));
        MissingServiceNotice::instance().refused(QUrl(QStringLiteral("ws://127.0.0.1:1")));
        QTest::qWait(200);
        QCOMPARE(openDialogs(view, title).size(), 0);
        QVERIFY(!MissingServiceNotice::instance().pending());
    }
};

QTEST_MAIN(MissingServiceNoticeTest)
#include "MissingServiceNoticeTest.moc"
