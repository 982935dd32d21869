/*
 * Checks and writes each atlas variable separately, so a user may override just one side.
 */
#include "TextureAtlas.h"

#include <QByteArray>

namespace kobalin {

void limitTextureAtlas() {
    for (const char* variable : {atlasWidthVariable, atlasHeightVariable})
        if (qEnvironmentVariableIsEmpty(variable))
            qputenv(variable, QByteArray::number(atlasSide));
}

} // namespace kobalin
