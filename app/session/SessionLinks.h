// The links the sign-in, prompt and settings screens open, from the build settings.
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace kobalin {

class SessionLinks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString signInTermsUrl READ signInTermsUrl CONSTANT)
    Q_PROPERTY(QString signInPrivacyUrl READ signInPrivacyUrl CONSTANT)
    Q_PROPERTY(QString adminChatUrl READ adminChatUrl CONSTANT)
    Q_PROPERTY(QString supportChatUrl READ supportChatUrl CONSTANT)
    Q_PROPERTY(QString termOfUseUrl READ termOfUseUrl CONSTANT)
    Q_PROPERTY(QString privacyPolicyUrl READ privacyPolicyUrl CONSTANT)
    // No how-to page exists yet: the entry opens an empty link, which the link opener refuses and logs.
    Q_PROPERTY(QString howToUseUrl READ howToUseUrl CONSTANT)
public:
    using QObject::QObject;

    static QString signInTermsUrl();
    static QString signInPrivacyUrl();
    static QString adminChatUrl();
    static QString supportChatUrl();
    static QString termOfUseUrl();     // webSiteBaseUrl + "/term-of-use"
    static QString privacyPolicyUrl(); // webSiteBaseUrl + "/privacy-policy"
    static QString howToUseUrl() { return QString(); }
};

} // namespace kobalin
