// Each script line checked by the script's own parsing and messages, then written as a record.
#include "firmware/runner/stimulustable.h"

#include <algorithm>
#include <string_view>

#include "firmware/stimulus.h"
#include "script/commands.h"
#include "script/keynames.h"
#include "script/numbers.h"
#include "script/printable.h"
#include "script/scriptlines.h"
#include "script/session.h"
#include "engine/readout.h"

const char* const BOARD_COMMANDS[10] = {"on",    "off",  "key", "slider", "keyfast",
                                        "cycle", "wait", "lcd", "print",  "expect"};

static_assert(BOARD_EXPECT_FAILED == EXIT_EXPECT_FAILED && BOARD_BAD_INPUT == EXIT_BAD_INPUT,
              "the board exits as tq5-script does");

namespace {

constexpr std::size_t TEXT_MAX = UINT16_MAX;
constexpr std::size_t NAMES_PER_RECORD = UINT8_MAX;

class Writer {
public:
    explicit Writer(std::vector<uint8_t>& bytes) : bytes(bytes) {}
    void Record(Stimulus command, uint64_t line) {
        Byte(static_cast<uint8_t>(command));
        U32(static_cast<uint32_t>(std::min<uint64_t>(line, UINT32_MAX)));
    }
    void Byte(uint8_t value) { bytes.push_back(value); }
    void U16(uint16_t value) {
        Byte(static_cast<uint8_t>(value));
        Byte(static_cast<uint8_t>(value >> 8));
    }
    void U32(uint32_t value) {
        U16(static_cast<uint16_t>(value));
        U16(static_cast<uint16_t>(value >> 16));
    }
    void ShortText(std::string_view text) {  // a name: checked against the names, so short
        Byte(static_cast<uint8_t>(text.size()));
        bytes.insert(bytes.end(), text.begin(), text.end());
    }
    void Text(std::string_view text) {
        text = text.substr(0, TEXT_MAX);
        U16(static_cast<uint16_t>(text.size()));
        bytes.insert(bytes.end(), text.begin(), text.end());
    }

private:
    std::vector<uint8_t>& bytes;
};

bool IsBoardCommand(std::string_view name) {
    for (const char* command : BOARD_COMMANDS)
        if (name == command) return true;
    return false;
}

std::string BoardCommandList() {
    std::string list;
    for (std::size_t i = 0; i < std::size(BOARD_COMMANDS); ++i) {
        if (i > 0) list += i + 1 == std::size(BOARD_COMMANDS) ? " and " : ", ";
        list += BOARD_COMMANDS[i];
    }
    return list;
}

// A number its command's check has let through: within the command's range, which fits.
uint32_t Number(std::string_view word) {
    uint64_t value = 0;
    ParseNumber(word, 0, UINT32_MAX, value);
    return static_cast<uint32_t>(value);
}

// A line whose arguments have passed CommandRefusal.
void WriteCommand(Writer& out, uint64_t line, const std::vector<std::string_view>& words) {
    const std::string_view name = words[0];
    if (name == "on" || name == "off" || name == "lcd") {
        out.Record(name == "on"    ? Stimulus::on
                   : name == "off" ? Stimulus::off
                                   : Stimulus::lcd,
                   line);
    } else if (name == "key") {
        out.Record(Stimulus::key, line);
        out.Byte(KeyNamed(words[1])->code);
    } else if (name == "slider") {
        out.Record(Stimulus::slider, line);
        out.U32(Number(words[1]));
    } else if (name == "keyfast") {
        out.Record(Stimulus::keyFast, line);
        out.Byte(words[1] == "on" ? 1 : 0);
    } else if (name == "cycle") {
        out.Record(Stimulus::cycle, line);
        out.U32(words.size() > 1 ? Number(words[1]) : 1);
        out.Text(CYCLE_WHILE_OFF);
    } else if (name == "wait") {
        out.Record(Stimulus::wait, line);
        out.U32(static_cast<uint32_t>(ParseDuration(words[1]).steps));
    } else if (name == "print") {
        for (std::size_t first = 1; first < words.size(); first += NAMES_PER_RECORD) {
            const std::size_t count = std::min(NAMES_PER_RECORD, words.size() - first);
            out.Record(Stimulus::print, line);
            out.Byte(static_cast<uint8_t>(count));
            for (std::size_t i = first; i < first + count; ++i) out.ShortText(words[i]);
        }
    } else if (name == "expect") {
        out.Record(Stimulus::expect, line);
        out.ShortText(words[1]);
        if (words[2].size() < READOUT_TEXT_MAX)
            out.ShortText(words[2]);
        else
            out.Byte(VALUE_TOO_LONG);
        out.Text(ExpectFailure(words[1], words[2]));
    }
}

void WriteFailure(Writer& out, uint64_t line, int status, std::string_view reason) {
    out.Record(Stimulus::fail, line);
    out.Byte(static_cast<uint8_t>(status));
    out.Text(reason);
}

}  // namespace

StimulusTable MakeStimulusTable(std::FILE* script) {
    StimulusTable table;
    table.bytes.assign(std::begin(STIMULUS_MAGIC), std::end(STIMULUS_MAGIC));
    Writer out(table.bytes);
    LineReader reader(script);
    std::vector<std::string_view> words;
    std::string error;
    for (;;) {
        const LineReader::Result result = reader.Next();
        const uint64_t line = reader.LineNumber();
        switch (result) {
        case LineReader::Result::end:
            out.Record(Stimulus::end, line);
            return table;
        case LineReader::Result::tooLong:
        case LineReader::Result::readError:
            WriteFailure(out, line, EXIT_BAD_INPUT, reader.Failure(result));
            return table;
        case LineReader::Result::line:
            break;
        }
        if (!SplitWords(reader.Line(), words, error)) {
            WriteFailure(out, line, EXIT_BAD_INPUT, error);
            return table;
        }
        if (words.empty()) continue;
        if (IsCommand(words[0]) && !IsBoardCommand(words[0])) {
            table.refusal = "line " + std::to_string(line) + ": the firmware does not take " +
                            Quoted(words[0]) + " (it takes " + BoardCommandList() + ")";
            return table;
        }
        const std::string refusal = CommandRefusal(words);
        if (!refusal.empty()) {
            WriteFailure(out, line, EXIT_BAD_INPUT, refusal);
            return table;
        }
        WriteCommand(out, line, words);
    }
}
