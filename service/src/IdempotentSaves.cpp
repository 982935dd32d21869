/*
 * Runs a save at most once per learner and Idempotency-Key. once validates the key, fingerprints
 * the request and looks for a kept reply. It then either replays that reply or runs the save
 * callback inside a store transaction and keeps a 2xx reply there. The lookup and the fingerprint
 * comparison happen before the transaction opens.
 */
#include "IdempotentSaves.h"

#include "RecordStore.h"

#include <QCryptographicHash>
#include <QJsonDocument>

#include <algorithm>
#include <optional>

namespace kobalin::service {

namespace {

const QByteArray keyHeader = QByteArrayLiteral("Idempotency-Key");

// The request's key, or none when it has no such header.
std::optional<QString> idempotencyKey(const ApiRequest& request) {
    const auto named = [](const QPair<QByteArray, QByteArray>& header) {
        return header.first.compare(keyHeader, Qt::CaseInsensitive) == 0;
    };
    // Every header with this name is counted, in any letter case, so a repeated header can be
    // refused below rather than one copy being used.
    const auto count = std::count_if(request.headers.cbegin(), request.headers.cend(), named);
    if (count == 0) {
        return std::nullopt;
    }
    const QByteArray key = request.header(keyHeader).trimmed();
    const bool visibleAscii = std::all_of(key.cbegin(), key.cend(), [](char c) { return c >= '\x21' && c <= '\x7e'; });
    if (count > 1 || key.isEmpty() || key.size() > 255 || !visibleAscii) {
        throw ApiError(400, QStringLiteral("Idempotency-Key must be given once, as 1 to 255 visible ASCII characters"));
    }
    return QString::fromLatin1(key);
}

// What identifies a request whatever the spacing and member order of its body: the path and the members.
QString fingerprintOf(const ApiRequest& request) {
    const QJsonObject members = RequestFields::fromBody(request.body).object();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(request.path.toUtf8());
    hash.addData(QByteArrayView("\n"));
    // QJsonObject keeps its keys sorted, so the bodies {"b":1, "a":2} and {"a":2,"b":1} give the
    // same compact text and the same hash.
    hash.addData(QJsonDocument(members).toJson(QJsonDocument::Compact));
    return QString::fromLatin1(hash.result().toHex());
}

} // namespace

Reply IdempotentSaves::once(const ApiRequest& request, const QString& userId, const std::function<Reply()>& save) {
    const std::optional<QString> key = idempotencyKey(request);
    if (!key) {
        return save();
    }
    const QString fingerprint = fingerprintOf(request);
    if (const std::optional<KeptReply> kept = m_store.keptReply(userId, *key)) {
        if (kept->fingerprint != fingerprint) {
            throw ApiError(422, QStringLiteral("this Idempotency-Key came before with another request; a new save "
                                               "needs a new key"));
        }
        Reply replayed = Reply::json(kept->body, kept->status);
        replayed.headers.append(qMakePair(QByteArray("Idempotent-Replayed"), QByteArray("true")));
        return replayed;
    }
    // The kept reply is written in the same transaction as the save. If save throws, commit is
    // never reached.
    RecordStore::Transaction transaction(m_store);
    const Reply reply = save();
    // A non-2xx reply is returned without being kept, so a later request with this key is served
    // afresh, even with another body.
    if (reply.status >= 200 && reply.status <= 299) {
        m_store.keepReply(userId, *key, KeptReply{fingerprint, reply.status, reply.body});
    }
    transaction.commit();
    return reply;
}

} // namespace kobalin::service
