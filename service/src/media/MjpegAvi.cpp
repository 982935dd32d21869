/*
 * Writes a complete RIFF AVI file in memory. It contains an "hdrl" list with the main header and
 * one MJPG video stream, a "movi" list holding each JPEG as a "00dc" chunk, and an "idx1" index
 * that marks every frame as a key frame. All numbers are written little-endian, as RIFF requires.
 */
#include "media/MjpegAvi.h"

#include <QtEndian>

namespace kobalin::service {

namespace {

void put32(QByteArray& out, quint32 value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void put16(QByteArray& out, quint16 value) {
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

// A chunk is a four-byte id, a 32-bit payload size and the payload, padded to an even length. The
// size field does not count the pad byte, so a 5-byte payload gives 4 + 4 + 5 + 1 = 14 bytes.
QByteArray chunk(const char* id, const QByteArray& payload) {
    QByteArray out(id, 4);
    put32(out, static_cast<quint32>(payload.size()));
    out.append(payload);
    if (payload.size() % 2) {
        out.append('\0');
    }
    return out;
}

// A LIST chunk's size includes its four-byte type as well as its payload.
QByteArray list(const char* type, const QByteArray& payload) {
    QByteArray body(type, 4);
    body.append(payload);
    return chunk("LIST", body);
}

} // namespace

// The size of the largest frame is used for the buffer-size and data-rate fields.
QByteArray mjpegAvi(const QList<QByteArray>& frames, int width, int height, int fps) {
    quint32 largest = 0;
    for (const QByteArray& frame : frames) {
        largest = std::max(largest, static_cast<quint32>(frame.size()));
    }
    const auto frameCount = static_cast<quint32>(frames.size());
    const auto w = static_cast<quint32>(width);
    const auto h = static_cast<quint32>(height);

    QByteArray avih;
    // For example, 10 fps gives 100000 µs per frame.
    put32(avih, 1000000u / static_cast<quint32>(fps)); // microseconds per frame
    // For example, a largest frame of 30000 bytes at 10 fps gives 300000 bytes per second.
    put32(avih, largest * static_cast<quint32>(fps));  // max bytes per second
    put32(avih, 0);
    put32(avih, 0x10); // AVIF_HASINDEX
    put32(avih, frameCount);
    put32(avih, 0);
    put32(avih, 1); // streams
    put32(avih, largest);
    put32(avih, w);
    put32(avih, h);
    for (int i = 0; i < 4; ++i) {
        put32(avih, 0);
    }

    // The stream header starts with the stream type "vids" and the handler "MJPG". Then come
    // flags, priority, language and initial frames, all zero.
    QByteArray strh("vidsMJPG", 8);
    put32(strh, 0);
    put16(strh, 0);
    put16(strh, 0);
    put32(strh, 0);
    // The frame rate is rate divided by scale, so scale 1 and rate fps give fps frames per second.
    put32(strh, 1);                         // scale
    put32(strh, static_cast<quint32>(fps)); // rate
    put32(strh, 0);                         // start
    put32(strh, frameCount);                // length
    put32(strh, largest);                   // suggested buffer size
    put32(strh, 0xFFFFFFFFu);               // quality
    put32(strh, 0);                         // sample size
    put16(strh, 0);
    put16(strh, 0);
    // The frame rectangle ends here at width by height.
    put16(strh, static_cast<quint16>(width));
    put16(strh, static_cast<quint16>(height));

    QByteArray strf;
    // The format is a 40-byte BITMAPINFOHEADER: size, width, height, one plane, 24 bits per pixel,
    // compression "MJPG", then the uncompressed image size. At 640×360 that size is 691200.
    put32(strf, 40);
    put32(strf, w);
    put32(strf, h);
    put16(strf, 1);
    put16(strf, 24);
    strf.append("MJPG", 4);
    put32(strf, w * h * 3);
    for (int i = 0; i < 4; ++i) {
        put32(strf, 0);
    }

    const QByteArray hdrl = list("hdrl", chunk("avih", avih) + list("strl", chunk("strh", strh) + chunk("strf", strf)));

    QByteArray movi("movi", 4);
    QByteArray index;
    for (const QByteArray& frame : frames) {
        // The first frame's offset is 4, just past the "movi" type.
        const auto offset = static_cast<quint32>(movi.size()); // relative to the "movi" fourcc
        movi.append(chunk("00dc", frame));
        index.append("00dc", 4);
        // 0x10 marks the frame as a key frame. Every MJPG frame is a whole JPEG image.
        put32(index, 0x10); // key frame
        put32(index, offset);
        put32(index, static_cast<quint32>(frame.size()));
    }

    QByteArray riffBody("AVI ", 4);
    riffBody.append(hdrl);
    riffBody.append(chunk("LIST", movi));
    riffBody.append(chunk("idx1", index));
    return chunk("RIFF", riffBody);
}

} // namespace kobalin::service
