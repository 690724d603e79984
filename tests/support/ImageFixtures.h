#pragma once
// Picture files for the tests: a real GIF of any size (two colours, a diagonal stripe),
// written without any image library so that the core tests can make one too.

#include <QByteArray>

namespace tarvane::test {

inline void AppendLittleEndian16(QByteArray &bytes, int value) {
    bytes.append(char(value & 0xFF));
    bytes.append(char((value >> 8) & 0xFF));
}

// A complete GIF89a picture of width x height pixels. Its LZW data sends a clear code
// before every two pixels, so that every code stays three bits wide.
inline QByteArray GifBytes(int width, int height) {
    QByteArray gif("GIF89a");
    AppendLittleEndian16(gif, width);
    AppendLittleEndian16(gif, height);
    gif.append(char(0x80)); // a global colour table of two entries
    gif.append(char(0));    // background colour
    gif.append(char(0));    // aspect ratio
    gif.append("\x00\x00\x00\xFF\xFF\xFF", 6);
    gif.append(char(0x2C)); // image descriptor
    AppendLittleEndian16(gif, 0);
    AppendLittleEndian16(gif, 0);
    AppendLittleEndian16(gif, width);
    AppendLittleEndian16(gif, height);
    gif.append(char(0));
    gif.append(char(2)); // minimum code size: codes 0-3 are colours, 4 clear, 5 end

    QByteArray data;
    unsigned buffer = 0;
    int bits = 0;
    auto put = [&](unsigned code) {
        buffer |= code << bits;
        bits += 3;
        while (bits >= 8) {
            data.append(char(buffer & 0xFF));
            buffer >>= 8;
            bits -= 8;
        }
    };
    const int pixels = width * height;
    for (int i = 0; i < pixels; ++i) {
        if (i % 2 == 0)
            put(4);
        const int x = i % width, y = i / width;
        put((x + y) % 8 < 4 ? 1u : 0u);
    }
    put(5);
    if (bits > 0)
        data.append(char(buffer & 0xFF));
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        gif.append(char(block.size()));
        gif.append(block);
    }
    gif.append(char(0));    // end of the image data
    gif.append(char(0x3B)); // trailer
    return gif;
}

// The first bytes of a JPEG file (its start and JFIF marker): enough for a file that must
// be recognised by its name only.
inline QByteArray JpegHeadBytes() {
    return QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 20);
}

} // namespace tarvane::test
