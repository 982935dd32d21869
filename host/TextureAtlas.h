// The size of the scene graph's texture atlas. Qt Quick packs every small picture into one atlas texture, which by
// default is the window's size rounded up to powers of two: 2048 x 1024 (8 MiB) for the 1280 x 800 window, made
// as soon as the first picture shows (a catalogue's covers). Kobalin's small pictures are a few covers and
// thumbnails, its icons are glyphs: a 512 x 512 atlas (1 MiB) holds them, and a larger picture gets a texture of
// its own as it would beyond the default atlas's limit. With a software renderer the atlas is resident memory.
#pragma once

namespace kobalin {

inline constexpr char atlasWidthVariable[] = "QSG_ATLAS_WIDTH";
inline constexpr char atlasHeightVariable[] = "QSG_ATLAS_HEIGHT";
inline constexpr int atlasSide = 512;

// Sets QSG_ATLAS_WIDTH and QSG_ATLAS_HEIGHT to 512 each, unless the user has set that variable (an empty value
// counts as not set). Call before the window exists.
void limitTextureAtlas();

} // namespace kobalin
