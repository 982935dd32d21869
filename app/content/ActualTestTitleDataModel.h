// One test of the catalogue. Text members are null QStrings when their key is absent (or JSON null).
#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

namespace kobalin {

struct ActualTestTitleDataModel {
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString imageLink MEMBER imageLink)
    Q_PROPERTY(QString detailsLink MEMBER detailsLink)
    Q_PROPERTY(QString rcOrLCID MEMBER rcOrLCID)
    Q_PROPERTY(QString soundLink MEMBER soundLink)
    Q_PROPERTY(QVariant index READ indexValue)
    Q_PROPERTY(QString displayTitle MEMBER displayTitle)
public:
    QString title;               // internal name; identifies the test in the resume record
    QString imageLink;           // cover picture
    QString detailsLink;         // the test identifier is formed from it
    QString rcOrLCID;            // section identifier sent by the records screen
    QString soundLink;           // audio programme of a Listening test
    std::optional<qint64> index; // catalogue position, highest first
    QString displayTitle;        // the name shown to the user

    // Every member must be text or absent, "index" a whole number or absent; "pdfLink" is type-checked the same
    // way and not kept. Any other JSON type fails the whole record.
    static std::optional<ActualTestTitleDataModel> fromJson(const QJsonObject& object, QString* error);

    // `index` for QML: a number, or an invalid variant when absent.
    QVariant indexValue() const { return index ? QVariant(*index) : QVariant(); }

    friend bool operator==(const ActualTestTitleDataModel&, const ActualTestTitleDataModel&) = default;
};

} // namespace kobalin
