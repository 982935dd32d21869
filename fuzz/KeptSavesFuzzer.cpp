// Input: the bytes of the kept-save file. Whatever of it reads must come back the same from the file written for
// it, and that file must read whole: the queue never loses or changes a save it kept.
#include "FuzzSupport.h"
#include "records/KeptSavesFile.h"

#include <cstdlib>

using namespace kobalin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLog();
    const KeptSavesFile read = KeptSavesFile::read(fuzz::bytes(data, size).toByteArray());
    for (const KeptSave& kept : read.saves) {
        (void)kept.save.fields().toJson();
        (void)kept.save.value(QStringLiteral("score"));
    }
    const KeptSavesFile again = KeptSavesFile::read(KeptSavesFile::write(read.saves));
    if (!again.wrongShape.isEmpty() || again.saves.size() != read.saves.size())
        std::abort();
    // The file groups the saves by user: each user's saves keep their order.
    for (const KeptSave& kept : read.saves) {
        if (!again.saves.contains(kept))
            std::abort();
    }
    return 0;
}
