// Script lines are read byte by byte, so a line without an end cannot fill the memory.
#include "script/scriptlines.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Editors on some systems start a UTF-8 file with this mark; it is not part of the first line.
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

}  // namespace

LineReader::Result LineReader::Next() {
    text.clear();
    ++number;
    // Only the first line can start with a byte-order mark.
    bool markPossible = number == 1;
    int c = std::getc(in);
    // A last line without a line break still comes back as a line; end comes only when no byte is
    // left.
    if (c == EOF) return std::ferror(in) ? ReadError() : Result::end;
    for (; c != EOF && c != '\n'; c = std::getc(in)) {
        // Tested before appending, so a line of exactly MAX_LINE_LENGTH bytes is accepted and the
        // next byte gives tooLong, leaving the rest of that line unread.
        if (text.size() == MAX_LINE_LENGTH) return Result::tooLong;
        text.push_back(static_cast<char>(c));
        // Decided once three bytes are in; a shorter first line keeps its bytes.
        if (markPossible && text.size() == BYTE_ORDER_MARK.size()) {
            if (text == BYTE_ORDER_MARK) text.clear();
            markPossible = false;
        }
    }
    return std::ferror(in) ? ReadError() : Result::line;
}

LineReader::Result LineReader::ReadError() {
    // errno is saved at once, before other calls can change it.
    readErrno = errno;
    return Result::readError;
}

std::string LineReader::Failure(Result result) const {
    if (result == Result::tooLong)
        return "line longer than " + std::to_string(MAX_LINE_LENGTH) + " characters";
    return std::string("cannot read the script: ") + std::strerror(readErrno);
}

namespace {

constexpr bool IsSeparator(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

constexpr bool IsControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

constexpr char QUOTE = '"';
constexpr char COMMENT = '#';

// Always false, so a caller can return it directly.
bool ControlCharacter(char c, std::string& error) {
    char code[8];
    std::snprintf(code, sizeof code, "0x%02X", static_cast<unsigned char>(c));
    error = std::string("control character ") + code + " in the line";
    return false;
}

}  // namespace

bool SplitWords(std::string_view line, std::vector<std::string_view>& words, std::string& error) {
    words.clear();
    std::size_t i = 0;
    for (;;) {
        while (i < line.size() && IsSeparator(line[i])) ++i;
        if (i == line.size() || line[i] == COMMENT) return true;
        const bool quoted = line[i] == QUOTE;
        if (quoted) ++i;
        const std::size_t start = i;
        for (; i < line.size(); ++i) {
            const char c = line[i];
            // Inside quotes only the closing quote ends the word; outside, a separator or '#'
            // does, so a#b gives the word a.
            if (quoted ? c == QUOTE : IsSeparator(c) || c == COMMENT) break;
            // Tab and carriage return are control characters too, so inside quotes they are
            // refused.
            if (IsControl(c)) return ControlCharacter(c, error);
            if (c == QUOTE) {
                error = "a quote inside a word (quote the whole word: \"my run.png\")";
                return false;
            }
        }
        if (quoted && i == line.size()) {
            error = "no closing quote";
            return false;
        }
        // A pair of quotes with nothing between gives an empty word.
        words.push_back(line.substr(start, i - start));
        if (!quoted) continue;
        ++i;  // the closing quote, which must end the word
        // "a"b is refused; "a"#x gives the word a and the rest is a comment.
        if (i < line.size() && !IsSeparator(line[i]) && line[i] != COMMENT) {
            if (IsControl(line[i])) return ControlCharacter(line[i], error);
            error = "a quote inside a word (quote the whole word: \"my run.png\")";
            return false;
        }
    }
}
