// One episode's content, as the web interface's episode list describes it.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

namespace kobalin {

// The video, descriptions and document of an episode.
struct VDODetail {
    Q_GADGET
    Q_PROPERTY(QString vdoLink MEMBER vdoLink)
    Q_PROPERTY(QString topDescription MEMBER topDescription)
    Q_PROPERTY(QString PDFlink MEMBER PDFlink)
    Q_PROPERTY(QString bottomDescription MEMBER bottomDescription)
public:
    QString vdoLink; // the video's address
    QString topDescription;
    QString PDFlink; // the document's address
    QString bottomDescription;

    // All four members must be present as text.
    static std::optional<VDODetail> fromJson(const QJsonObject& object, QString* error);

    friend bool operator==(const VDODetail&, const VDODetail&) = default;
};

struct VdoCourseModel {
    QList<VDODetail> data; // only the first element of a response carries them

    friend bool operator==(const VdoCourseModel&, const VdoCourseModel&) = default;
};

// The episode response: element 0's "data" (a list of VDODetail, possibly empty or absent) goes to the first
// VdoCourseModel; the other elements carry nothing. An empty list, an element that is not an object or an
// unreadable VDODetail fails the whole response.
std::optional<QList<VdoCourseModel>> readVdoCourseResponse(const QJsonArray& elements, QString* error);

} // namespace kobalin
