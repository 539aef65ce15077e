// The help text's wrapping: the stream's errors are checked by whoever prints the whole text.
#include "script/helptext.h"

namespace {
// The column limit both wrappers keep lines within.
constexpr std::size_t HELP_WIDTH = 80;
}

// column is where the caller's text already ends. A word that would pass column 80 starts a new
// line indented by indent, but a line's first word is never moved, so an over-long word overruns
// the limit.
void PrintWrapped(std::FILE* out, std::string_view text, std::size_t column, std::size_t indent) {
    std::size_t lineStart = column;
    while (!text.empty()) {
        const std::size_t end = text.find(' ');
        const std::string_view word = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (column > lineStart && column + 1 + word.size() > HELP_WIDTH) {
            std::fprintf(out, "\n%*s", static_cast<int>(indent), "");
            column = lineStart = indent;
        }
        if (column > lineStart) {
            std::fputc(' ', out);
            ++column;
        }
        std::fwrite(word.data(), 1, word.size(), out);
        column += word.size();
    }
    std::fputc('\n', out);
}

// Each item gets a two-space lead and moves whole to a new line at column 0 when it would pass the
// limit.
void PrintItems(std::FILE* out, std::span<const std::string> items) {
    std::size_t column = 0;
    for (const std::string& item : items) {
        if (column > 0 && column + 2 + item.size() > HELP_WIDTH) {
            std::fputc('\n', out);
            column = 0;
        }
        std::fputs("  ", out);
        std::fputs(item.c_str(), out);
        column += 2 + item.size();
    }
    std::fputc('\n', out);
}
