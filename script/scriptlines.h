// Script lines: reading them with a bound on their length, and splitting them into words.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

constexpr std::size_t MAX_LINE_LENGTH = 4096;

class LineReader {
public:
    enum class Result : uint8_t { line, end, tooLong, readError };

    explicit LineReader(std::FILE* in) : in(in) { text.reserve(MAX_LINE_LENGTH); }
    // Reads the next line, without its line break.
    Result Next();
    std::string_view Line() const { return text; }
    uint64_t LineNumber() const { return number; }

private:
    std::FILE* in;
    std::string text;
    uint64_t number = 0;
};

// The words of a line, with everything from '#' on dropped; words are separated by spaces (tabs
// and a carriage return count as spaces). False, with `error` set, for any other control
// character: it could only cut short or garble a word, such as a file name.
bool SplitWords(std::string_view line, std::vector<std::string_view>& words, std::string& error);
