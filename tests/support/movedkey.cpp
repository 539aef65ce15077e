// Moving a key line by a step: the wait beside it is split around it, written as the recording
// writes waits.
#include "tests/support/movedkey.h"

#include <cmath>
#include <sstream>

namespace {

// This is how far the key moves, and also the amount taken out of the wait it moves into.
constexpr long STEP_MS = 100;

// rfind starting at position 0 can only match at the start, so this is a prefix test.
bool StartsWith(const std::string& line, const char* word) {
    return line.rfind(word, 0) == 0;
}

// A line that moves the time or the power: what a key cannot be moved across.
bool Boundary(const std::string& line) {
    return StartsWith(line, "wait ") || StartsWith(line, "frames") || StartsWith(line, "on") ||
           StartsWith(line, "off");
}

// 300ms, 12.3s, 2m.
long Milliseconds(const std::string& text) {
    // The "ms" test must come before the 's' test, because "300ms" also ends in 's': "300ms" gives
    // 300, "12.3s" gives lround(12300.0) = 12300, "2m" gives 120000.
    if (text.size() > 2 && text.compare(text.size() - 2, 2, "ms") == 0)
        return std::stol(text.substr(0, text.size() - 2));
    if (text.back() == 's') return std::lround(std::stod(text.substr(0, text.size() - 1)) * 1000);
    return std::stol(text.substr(0, text.size() - 1)) * 60000;
}

void Wait(std::vector<std::string>& out, long ms) {
    // A remainder of zero or less writes no line, so a wait of exactly one step disappears instead
    // of becoming "wait 0ms".
    if (ms > 0) out.push_back("wait " + std::to_string(ms) + "ms");
}

}  // namespace

std::vector<std::string> ScriptLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string ScriptText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

std::optional<std::vector<std::string>> MovedKey(const std::vector<std::string>& lines,
                                                 std::size_t index, int steps) {
    // The cycle lines that follow the key travel with it as one block.
    std::size_t end = index + 1;
    while (end < lines.size() && StartsWith(lines[end], "cycle")) ++end;
    const std::vector<std::string> block(lines.begin() + static_cast<long>(index),
                                         lines.begin() + static_cast<long>(end));
    // With the block removed, `index` in `rest` now points at the line that followed the block.
    std::vector<std::string> rest(lines.begin(), lines.begin() + static_cast<long>(index));
    rest.insert(rest.end(), lines.begin() + static_cast<long>(end), lines.end());
    std::size_t at = index;
    if (steps < 0) {
        while (at > 0 && !Boundary(rest[at - 1])) --at;
        if (at == 0 || !StartsWith(rest[at - 1], "wait ")) return std::nullopt;
        --at;
    } else {
        while (at < rest.size() && !Boundary(rest[at])) ++at;
        if (at == rest.size() || !StartsWith(rest[at], "wait ")) return std::nullopt;
    }
    const long ms = Milliseconds(rest[at].substr(5));
    std::vector<std::string> moved(rest.begin(), rest.begin() + static_cast<long>(at));
    // For example, "wait 500ms" before the key with steps -1 becomes "wait 400ms", the block,
    // "wait 100ms"; with steps +1 into a following "wait 500ms" it becomes "wait 100ms", the
    // block, "wait 400ms".
    Wait(moved, steps < 0 ? ms - STEP_MS : STEP_MS);
    moved.insert(moved.end(), block.begin(), block.end());
    Wait(moved, steps < 0 ? STEP_MS : ms - STEP_MS);
    moved.insert(moved.end(), rest.begin() + static_cast<long>(at) + 1, rest.end());
    return moved;
}
