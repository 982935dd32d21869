// The one way to call the web interface: POST of {"request": fields} to its base address + path through
// ServiceClient (with the caller's headers and owner), the list in the answer read, and one log line
// "webApiError " + cause for any failure. Every web-interface request (vocabulary, courses) goes through post().
#pragma once

#include "core/OrderedJson.h"
#include "core/ServiceClient.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QString>

namespace kobalin {

// The web interface's base address of the build (the setting webApiBaseUrl). Stores that call the web interface
// take a `webApiBaseUrl` of their own, this one by default, which tests point at their server.
QString defaultWebApiBaseUrl();

struct WebRecords {
    QJsonArray records;
    QString failure; // empty when the answer arrived with its list

    bool ok() const { return failure.isEmpty(); }
};

class WebApiRequest {
public:
    // Where the records are in the answer: the list itself, or (records) the list or element 0's "data" (or
    // "list") list.
    enum class ListShape { records, plainList };

    // POSTs {"request": fields} (with `headers`) to webApiBaseUrl + path; the request ends when `owner` goes. A
    // failure comes back in WebRecords::failure and is logged.
    static QCoro::Task<WebRecords> post(QString webApiBaseUrl, QString path, OrderedJson fields,
                                        RequestHeaders headers = {}, RequestOwner owner = {},
                                        ListShape shape = ListShape::records);

    // The web-interface error line: "webApiError " + failure.
    static void logFailure(const QString& failure);
};

} // namespace kobalin
