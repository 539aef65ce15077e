// The header chunk follows the eight-byte signature: its length (4 bytes), its type (4), then
// width and height (4 each, big-endian) among its 13 bytes of data, then the CRC of type and data.
#include "tests/support/pngheader.h"

#include <cstddef>

namespace {

constexpr std::size_t IHDR_TYPE = 12;
constexpr std::size_t IHDR_WIDTH = 16;
constexpr std::size_t IHDR_HEIGHT = 20;
constexpr std::size_t IHDR_CRC = 29;
constexpr std::size_t IHDR_CRC_COVERS = 17;  // the type and the 13 bytes of data

// The CRC of a PNG chunk, over its type and data.
uint32_t ChunkCrc(const uint8_t* bytes, std::size_t size) {
    uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void PutBigEndian(std::string& bytes, std::size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
}

}  // namespace

std::string WithPngSize(std::string bytes, uint32_t width, uint32_t height) {
    if (bytes.size() < IHDR_CRC + 4) return bytes;  // too short to be a PNG: left as it is
    PutBigEndian(bytes, IHDR_WIDTH, width);
    PutBigEndian(bytes, IHDR_HEIGHT, height);
    PutBigEndian(
        bytes, IHDR_CRC,
        ChunkCrc(reinterpret_cast<const uint8_t*>(bytes.data()) + IHDR_TYPE, IHDR_CRC_COVERS));
    return bytes;
}
