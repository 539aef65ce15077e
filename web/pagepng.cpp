// A PNG encoder of the smallest kind: 8-bit RGB rows, each with filter 0, in stored (uncompressed)
// deflate blocks inside the zlib stream, the chunks sealed with the CRC-32 the memory's record
// uses too (the same polynomial as PNG's). A picture of the LCD at twice its size is 88 KB.
#include "web/pagepng.h"

#include <algorithm>
#include <iterator>

#include "engine/memory.h"

namespace {

constexpr uint8_t SIGNATURE[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// The most bytes one stored deflate block holds.
constexpr std::size_t STORED_BLOCK_MAX = 65535;
constexpr uint32_t ADLER_MOD = 65521;

void Big32(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

void Chunk(std::vector<uint8_t>& out, const char (&type)[5], const std::vector<uint8_t>& data) {
    Big32(out, static_cast<uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    Big32(out, MemoryChecksum(out.data() + start, out.size() - start));
}

// The rows in a zlib stream of stored blocks, with the Adler-32 of the rows at its end.
std::vector<uint8_t> Zlib(const std::vector<uint8_t>& raw) {
    std::vector<uint8_t> out{0x78, 0x01};
    std::size_t at = 0;
    do {
        const std::size_t length = std::min(STORED_BLOCK_MAX, raw.size() - at);
        const bool last = at + length == raw.size();
        out.push_back(last ? 1 : 0);
        out.push_back(static_cast<uint8_t>(length));
        out.push_back(static_cast<uint8_t>(length >> 8));
        out.push_back(static_cast<uint8_t>(~length));
        out.push_back(static_cast<uint8_t>(~length >> 8));
        out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                   raw.begin() + static_cast<std::ptrdiff_t>(at + length));
        at += length;
    } while (at < raw.size());
    uint32_t a = 1, b = 0;
    for (const uint8_t byte : raw) {
        a = (a + byte) % ADLER_MOD;
        b = (b + a) % ADLER_MOD;
    }
    Big32(out, b << 16 | a);
    return out;
}

}  // namespace

std::vector<uint8_t> LcdPngBytes(const uint8_t (&lcd)[LCD_BYTES], LcdColours colours, int scale) {
    const uint32_t width = static_cast<uint32_t>(LCD_WIDTH * scale);
    const uint32_t height = static_cast<uint32_t>(LCD_HEIGHT * scale);
    std::vector<uint8_t> raw;
    raw.reserve(height * (1 + 3 * width));
    for (uint32_t y = 0; y < height; ++y) {
        raw.push_back(0);  // no filter
        for (uint32_t x = 0; x < width; ++x) {
            const uint32_t rgb =
                LcdPixelLit(lcd, static_cast<int>(x) / scale, static_cast<int>(y) / scale)
                    ? colours.lit
                    : colours.unlit;
            raw.push_back(static_cast<uint8_t>(rgb >> 16));
            raw.push_back(static_cast<uint8_t>(rgb >> 8));
            raw.push_back(static_cast<uint8_t>(rgb));
        }
    }
    std::vector<uint8_t> header;
    Big32(header, width);
    Big32(header, height);
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, filter 0, no interlace
    std::vector<uint8_t> png(std::begin(SIGNATURE), std::end(SIGNATURE));
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", Zlib(raw));
    Chunk(png, "IEND", {});
    return png;
}
