// The file of attempt saves not yet confirmed by the service, pending-attempts.json under the application's data
// directory:
//
//   {"version": 1, "users": {"<user>": [{"endpoint": …, "members": [[name, JSON text], …], "idempotencyKey": uuid,
//                                        "keptAt": ms, "refused": reason}, …]}}
//
// each user's saves oldest first; "refused" only on a save the service refused outright, set aside until the learner
// discards it. It is read strictly: whatever is not of this shape is named, so that the file is kept for a person to
// look at instead of being written over. Files of earlier versions have no keys: such an entry is given a new key
// when it is read (and the file should then be written again, so that the key stays).
#pragma once

#include "records/RecordSave.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace kobalin {

struct KeptSave {
    QString userId;    // the user the save was made for: its "id" member as text, "" when it had none
    qint64 keptAt = 0; // milliseconds since the epoch
    RecordSave save;
    QString refused; // why the service refused it outright; empty while it waits to be sent

    friend bool operator==(const KeptSave&, const KeptSave&) = default;
};

struct KeptSavesFile {
    QList<KeptSave> saves;  // every entry that reads, in the file's order
    QString wrongShape;     // the first thing that is not of the shape above; empty when the whole file is
    bool keysGiven = false; // an entry without a key was given one

    // Reads the file's bytes. An entry reads when it is a RecordSave (RecordSave::fromJson) with a whole "keptAt"
    // from 0 to 2^53, "refused" absent or a text, and is filed under the user whose "id" it carries.
    static KeptSavesFile read(const QByteArray& bytes);
    // The file's bytes for `saves`.
    static QByteArray write(const QList<KeptSave>& saves);
};

// The user a save was made for: its "id" member as text, "" when there is none.
QString userOf(const RecordSave& save);

} // namespace kobalin
