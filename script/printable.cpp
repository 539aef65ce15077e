// UTF-8 is checked strictly (no overlong forms, no surrogates, nothing past U+10FFFF), so each
// character that is kept is one the terminal draws as itself.
#include "script/printable.h"

#include <cstdint>

namespace {

struct CodeRange {
    char32_t first;
    char32_t last;
};

// Valid characters that a terminal shows as nothing, as a space that is not one, or that turn
// the text around them: they are escaped like control codes.
constexpr CodeRange INVISIBLE[] = {
    {0x00, 0x1F},       {0x7F, 0xA0},     {0xAD, 0xAD},     {0x034F, 0x034F}, {0x061C, 0x061C},
    {0x115F, 0x1160},   {0x1680, 0x1680}, {0x17B4, 0x17B5}, {0x180B, 0x180E}, {0x2000, 0x200F},
    {0x2028, 0x202F},   {0x205F, 0x206F}, {0x3000, 0x3000}, {0x3164, 0x3164}, {0xFE00, 0xFE0F},
    {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFFB}, {0xFFFE, 0xFFFF}, {0x1D173, 0x1D17A},
    {0xE0000, 0xE0FFF},
};

bool Invisible(char32_t c) {
    for (const CodeRange& range : INVISIBLE)
        if (c >= range.first && c <= range.last) return true;
    return false;
}

// The length of the valid UTF-8 character at the start of `bytes` and its code point, or 0.
std::size_t DecodeOne(std::string_view bytes, char32_t& code) {
    const auto byte = [&](std::size_t i) { return static_cast<uint8_t>(bytes[i]); };
    const uint8_t lead = byte(0);
    std::size_t length = 0;
    char32_t lowest = 0;
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
        lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        lowest = 0x10000;
    } else {
        return 0;
    }
    if (bytes.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (code < lowest || code > 0x10FFFF || surrogate) return 0;
    return length;
}

void AppendEscaped(uint8_t byte, std::string& text) {
    constexpr char HEX[] = "0123456789abcdef";
    text += "\\x";
    text += HEX[byte >> 4];
    text += HEX[byte & 0x0F];
}

}  // namespace

std::string Printable(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        char32_t code = 0;
        const std::size_t length = DecodeOne(bytes, code);
        if (length == 0 || Invisible(code)) {
            // An invalid byte is escaped alone; the next one may start a good character.
            const std::size_t escaped = length == 0 ? 1 : length;
            for (std::size_t i = 0; i < escaped; ++i)
                AppendEscaped(static_cast<uint8_t>(bytes[i]), text);
            bytes.remove_prefix(escaped);
            continue;
        }
        if (code == '\\')
            text += "\\\\";
        else
            text += bytes.substr(0, length);
        bytes.remove_prefix(length);
    }
    return text;
}

std::string Quoted(std::string_view bytes) {
    return "'" + Printable(bytes) + "'";
}
