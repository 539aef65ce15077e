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
    // Reads the next line, without its line break; a byte-order mark that starts the first line
    // is dropped.
    Result Next();
    std::string_view Line() const { return text; }
    uint64_t LineNumber() const { return number; }
    // The cause of the last read error, as errno gives it.
    int ReadErrno() const { return readErrno; }
    // Why the line could not be read (tooLong, readError), as a script's error reports it.
    std::string Failure(Result result) const;

private:
    Result ReadError();

    std::FILE* in;
    int readErrno = 0;
    std::string text;
    uint64_t number = 0;
};

// The words of a line, with everything from a '#' outside quotes on dropped; words are separated
// by spaces (tabs and a carriage return count as spaces). A word in double quotes may hold
// spaces and '#' ("my run.png"); a quote cannot be part of a word. False, with `error` set, for a
// missing closing quote, a quote inside a word, and any other control character: it could only
// cut short or garble a word, such as a file name.
bool SplitWords(std::string_view line, std::vector<std::string_view>& words, std::string& error);
