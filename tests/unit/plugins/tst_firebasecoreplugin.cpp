// The cloud SDK layer accepts well-formed project options and refuses the others with a reason.
#include "FirebaseCorePlugin.h"

#include <QCoroTask>
#include <QTest>

#include <functional>

using namespace kobalin;

using Edit = std::function<void(CloudOptions&)>;
// Registers the std::function type so each row can carry an edit that is applied to the good
// options.
Q_DECLARE_METATYPE(Edit)

namespace {
// These are positional initialisers, so their order must match CloudOptions' member order. Every
// row changes one field of this baseline, which is accepted unchanged.
CloudOptions goodOptions() {
    return {"kobalin-dev-api-key", "1:000000000000:desktop:kobalin", "000000000000",
            "kobalin-dev",         "kobalin-dev.appspot.com",        "org.kobalin.desktop"};
}
} // namespace

class TestFirebaseCorePlugin : public QObject {
    Q_OBJECT
private slots:
    void validatesOptions_data() {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QString>("reasonContains"); // empty: accepted

        QTest::newRow("development options") << Edit([](CloudOptions&) {}) << QString();
        // Accepted app ids have four colon-separated parts: 1, a number, a platform and an id. The
        // id may hold dashes and underscores, and each appId row below breaks one part.
        QTest::newRow("mobile-style app id")
            << Edit([](CloudOptions& o) { o.appId = "1:123456789012:ios:0a1b2c3d4e5f6789"; }) << QString();
        QTest::newRow("web app id with dashes")
            << Edit([](CloudOptions& o) { o.appId = "1:42:web:ab-cd_ef"; }) << QString();
        QTest::newRow("empty api key") << Edit([](CloudOptions& o) { o.apiKey.clear(); }) << "apiKey";
        // A projectId of only spaces is refused like an empty one.
        QTest::newRow("blank project id") << Edit([](CloudOptions& o) { o.projectId = "  "; }) << "projectId";
        QTest::newRow("empty sender id") << Edit([](CloudOptions& o) { o.messagingSenderId.clear(); })
                                         << "messagingSenderId";
        QTest::newRow("empty bucket") << Edit([](CloudOptions& o) { o.storageBucket.clear(); }) << "storageBucket";
        QTest::newRow("empty bundle id") << Edit([](CloudOptions& o) { o.bundleId.clear(); }) << "bundleId";
        // This is the only row that checks the exact wording "appId is empty". The other appId
        // rows match only the field name.
        QTest::newRow("empty app id") << Edit([](CloudOptions& o) { o.appId.clear(); }) << "appId is empty";
        QTest::newRow("app id not starting with 1")
            << Edit([](CloudOptions& o) { o.appId = "2:000000000000:desktop:kobalin"; }) << "appId";
        QTest::newRow("app id with letters in the number")
            << Edit([](CloudOptions& o) { o.appId = "1:00a0:desktop:kobalin"; }) << "appId";
        QTest::newRow("app id without platform")
            << Edit([](CloudOptions& o) { o.appId = "1:000000000000::kobalin"; }) << "appId";
        QTest::newRow("app id without id")
            << Edit([](CloudOptions& o) { o.appId = "1:000000000000:desktop:"; }) << "appId";
        QTest::newRow("app id with a fifth part")
            << Edit([](CloudOptions& o) { o.appId = "1:000000000000:desktop:kobalin:x"; }) << "appId";
        QTest::newRow("app id with a space")
            << Edit([](CloudOptions& o) { o.appId = "1:0:desktop:kob alin"; }) << "appId";
    }

    // Each row starts from fresh good options and a new plugin, so no row sees another's
    // initialisation. When the row is accepted, options() must hold the given appId. When it is
    // refused, the reason must name the field, the plugin must stay uninitialised, and QVERIFY2
    // prints the reason if the check fails.
    void validatesOptions() {
        QFETCH(Edit, edit);
        QFETCH(QString, reasonContains);
        CloudOptions options = goodOptions();
        edit(options);

        FirebaseCorePlugin plugin;
        const QString reason = QCoro::waitFor(plugin.initializeApp(options));
        if (reasonContains.isEmpty()) {
            QCOMPARE(reason, QString());
            QVERIFY(plugin.isInitialized());
            QCOMPARE(plugin.options()->appId, options.appId);
        } else {
            QVERIFY2(reason.contains(reasonContains), qPrintable(reason));
            QVERIFY(!plugin.isInitialized());
        }
    }

    // A second initializeApp after success also returns an empty reason, but options() keeps the
    // first projectId: the later options are not applied.
    void keepsTheFirstAcceptedOptions() {
        FirebaseCorePlugin plugin;
        QCOMPARE(QCoro::waitFor(plugin.initializeApp(goodOptions())), QString());
        CloudOptions other = goodOptions();
        other.projectId = "another-project";
        QCOMPARE(QCoro::waitFor(plugin.initializeApp(other)), QString());
        QCOMPARE(plugin.options()->projectId, QString("kobalin-dev"));
    }
};

QTEST_GUILESS_MAIN(TestFirebaseCorePlugin)
#include "tst_firebasecoreplugin.moc"
