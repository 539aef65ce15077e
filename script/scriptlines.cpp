// Script lines are read byte by byte, so a line without an end cannot fill the memory.
#include "script/scriptlines.h"

#include <cstdio>

LineReader::Result LineReader::Next() {
    text.clear();
    ++number;
    int c = std::getc(in);
    if (c == EOF) return std::ferror(in) ? Result::readError : Result::end;
    for (; c != EOF && c != '\n'; c = std::getc(in)) {
        if (text.size() == MAX_LINE_LENGTH) return Result::tooLong;
        text.push_back(static_cast<char>(c));
    }
    return std::ferror(in) ? Result::readError : Result::line;
}

namespace {

constexpr bool IsSeparator(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

constexpr bool IsControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

}  // namespace

bool SplitWords(std::string_view line, std::vector<std::string_view>& words, std::string& error) {
    words.clear();
    line = line.substr(0, line.find('#'));
    std::size_t start = 0;
    for (std::size_t i = 0; i <= line.size(); ++i) {
        const bool atEnd = i == line.size();
        if (!atEnd && !IsSeparator(line[i])) {
            if (IsControl(line[i])) {
                char code[8];
                std::snprintf(code, sizeof code, "0x%02X", static_cast<unsigned char>(line[i]));
                error = std::string("control character ") + code + " in the line";
                return false;
            }
            continue;
        }
        if (i > start) words.push_back(line.substr(start, i - start));
        start = i + 1;
    }
    return true;
}
