// Each script line checked by the script's own parsing and messages, then written as a record; a
// run or a picture is read as tq5-script reads it, refused in its words.
#include "firmware/runner/stimulustable.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "firmware/stimulus.h"
#include "script/commands.h"
#include "script/keynames.h"
#include "script/numbers.h"
#include "script/printable.h"
#include "script/scriptlines.h"
#include "script/session.h"
#include "engine/readout.h"

// The order here is the order BoardCommandList names them in a refusal; the count must stay 16 to
// match the header's declaration.
const char* const BOARD_COMMANDS[16] = {
    "on",   "off",  "key",   "slider", "keyfast", "cycle", "frames", "wait",
    "play", "stop", "pause", "resume", "lcd",     "match", "print",  "expect"};

// The host's exit statuses and the board's must be equal, so a script fails with the same status
// whether tq5-script or the board runs it.
static_assert(BOARD_EXPECT_FAILED == EXIT_EXPECT_FAILED && BOARD_BAD_INPUT == EXIT_BAD_INPUT,
              "the board exits as tq5-script does");

namespace {

// The most bytes a u16 length can count; Text cuts a longer text to this.
constexpr std::size_t TEXT_MAX = UINT16_MAX;
// The most names a print record's u8 count holds; a longer print line is split over several
// records.
constexpr std::size_t NAMES_PER_RECORD = UINT8_MAX;

class Writer {
public:
    explicit Writer(std::vector<uint8_t>& bytes) : bytes(bytes) {}
    std::size_t Size() const { return bytes.size(); }
    // The line is clamped, not wrapped: a line number above UINT32_MAX is written as UINT32_MAX.
    void Record(Stimulus command, uint64_t line) {
        Byte(static_cast<uint8_t>(command));
        U32(static_cast<uint32_t>(std::min<uint64_t>(line, UINT32_MAX)));
    }
    void Byte(uint8_t value) { bytes.push_back(value); }
    // Least significant byte first, e.g. 0x1234 is written 0x34, 0x12; U32 builds on this the same
    // way.
    void U16(uint16_t value) {
        Byte(static_cast<uint8_t>(value));
        Byte(static_cast<uint8_t>(value >> 8));
    }
    void U32(uint32_t value) {
        U16(static_cast<uint16_t>(value));
        U16(static_cast<uint16_t>(value >> 16));
    }
    void Bytes(const uint8_t* from, std::size_t count) {
        bytes.insert(bytes.end(), from, from + count);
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
        // A comma before every name but the first, and " and " before the last, giving "on, off,
        // key, ..., print and expect".
        if (i > 0) list += i + 1 == std::size(BOARD_COMMANDS) ? " and " : ", ";
        list += BOARD_COMMANDS[i];
    }
    return list;
}

// A number its command's check has let through: within the command's range, which fits.
uint32_t Number(std::string_view word) {
    uint64_t value = 0;
    // ParseNumber's result is not looked at: the command's check has already accepted the word.
    ParseNumber(word, 0, UINT32_MAX, value);
    return static_cast<uint32_t>(value);
}

// A run as the board plays it: its clamped values' warning, and where its samples lie.
struct PlayedRun {
    std::string warning;
    // A byte offset counted from the start of the runs' part; StimulusBytes later adds where that
    // part lies in the file.
    uint32_t at = 0;  // in the runs' part
    uint32_t count = 0;
};

// Writes the table's records and its runs' part; each run file is read once, however often it is
// played.
class TableWriter {
public:
    explicit TableWriter(StimulusTable& table) : table(table) {}

    // A line whose arguments have passed CommandRefusal. The reason a file it names is refused
    // with status 2, as tq5-script refuses it; an empty text when the line was written.
    std::string Command(uint64_t line, const std::vector<std::string_view>& words);
    void Failure(uint64_t line, int status, std::string_view reason);
    void End(uint64_t line) { out.Record(Stimulus::end, line); }

private:
    std::string Play(uint64_t line, std::string_view path, uint32_t fromMs);
    std::string Match(uint64_t line, std::string_view path);

    StimulusTable& table;
    Writer out{table.records};
    Writer runs{table.runs};
    // Keyed by path, so a run played again reuses its samples; std::less<> lets find take a
    // string_view without building a string.
    std::map<std::string, PlayedRun, std::less<>> played;
};

std::string TableWriter::Command(uint64_t line, const std::vector<std::string_view>& words) {
    const std::string_view name = words[0];
    // These commands carry no argument, so their record is only the command and line.
    if (name == "off" || name == "lcd" || name == "stop" || name == "pause" || name == "resume") {
        out.Record(name == "off"     ? Stimulus::off
                   : name == "lcd"   ? Stimulus::lcd
                   : name == "stop"  ? Stimulus::stopRun
                   : name == "pause" ? Stimulus::pauseRun
                                     : Stimulus::resumeRun,
                   line);
    } else if (name == "on") {
        out.Record(Stimulus::on, line);
        // With no count, 0 is written, which the board reads as the whole splash.
        out.Byte(static_cast<uint8_t>(words.size() > 1 ? Number(words[1]) : 0));
    } else if (name == "frames") {
        out.Record(Stimulus::frames, line);
        out.U32(Number(words[1]));
        out.Text(FRAMES_WITHOUT_SPLASH);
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
        // A bare cycle counts as 1.
        out.U32(words.size() > 1 ? Number(words[1]) : 1);
        out.Text(CYCLE_WHILE_OFF);
        out.Text(CYCLE_IN_SPLASH);
    } else if (name == "wait" && words[1] == UNTIL_RUN_ENDS) {
        out.Record(Stimulus::waitRun, line);
    } else if (name == "wait") {
        out.Record(Stimulus::wait, line);
        out.U32(static_cast<uint32_t>(ParseDuration(words[1]).steps));
    } else if (name == "play") {
        // Duration steps are 100 ms each, so a start 3 steps in becomes fromMs 300.
        const uint64_t from = words.size() > 2 ? ParseDuration(words[2]).steps * 100 : 0;
        return Play(line, words[1], static_cast<uint32_t>(from));
    } else if (name == "match") {
        return Match(line, words[1]);
    } else if (name == "print") {
        // Chunks of at most 255 names: 600 names give records of 255, 255 and 90, all with the
        // same line.
        for (std::size_t first = 1; first < words.size(); first += NAMES_PER_RECORD) {
            const std::size_t count = std::min(NAMES_PER_RECORD, words.size() - first);
            out.Record(Stimulus::print, line);
            out.Byte(static_cast<uint8_t>(count));
            for (std::size_t i = first; i < first + count; ++i) out.ShortText(words[i]);
        }
    } else if (name == "expect") {
        out.Record(Stimulus::expect, line);
        out.ShortText(words[1]);
        // A value the readout could never show is written as VALUE_TOO_LONG alone, so it never
        // matches.
        if (words[2].size() < READOUT_TEXT_MAX)
            out.ShortText(words[2]);
        else
            out.Byte(VALUE_TOO_LONG);
        // The message's start, which the board ends with the value it found.
        out.Text(ExpectFailure(words[1], words[2]));
    }
    return {};
}

// The samples go into the runs' part as the board reads them, the run as a whole never being in
// the board's RAM.
std::string TableWriter::Play(uint64_t line, std::string_view path, uint32_t fromMs) {
    // Only the first play of a path reads the file and writes samples; later plays just point at
    // them.
    auto run = played.find(path);
    if (run == played.end()) {
        const RunFile file = ReadPlayFile(path);
        // Returning before any record is written leaves the failing line with only the fail record
        // the caller adds.
        if (file.Refused()) return file.error;
        // The runs' part's current size is where this run's first sample will start.
        PlayedRun samples{file.warning, static_cast<uint32_t>(runs.Size()),
                          static_cast<uint32_t>(file.samples.size())};
        for (const RunSample& sample : file.samples) {
            // Each sample is RUN_SAMPLE_BYTES long: time, then the value's low and high 32 bits.
            runs.U32(sample.timeMs);
            runs.U32(static_cast<uint32_t>(sample.value));
            runs.U32(static_cast<uint32_t>(sample.value >> 32));
        }
        run = played.emplace(std::string(path), std::move(samples)).first;
    }
    out.Record(Stimulus::play, line);
    out.Text(run->second.warning);
    // Marks where the sample offset sits in the records, so StimulusBytes can shift it once the
    // runs' part has a place in the file.
    table.runOffsets.push_back(out.Size());
    out.U32(run->second.at);
    out.U32(run->second.count);
    out.U32(fromMs);
    return {};
}

std::string TableWriter::Match(uint64_t line, std::string_view path) {
    LcdReference reference;
    std::string refusal;
    // On refusal nothing is written, as with Play.
    if (!ReadMatchPicture(path, reference, refusal)) return refusal;
    out.Record(Stimulus::match, line);
    out.Bytes(reference.frame, LCD_BYTES);
    out.Text(MatchName(path));
    return {};
}

void TableWriter::Failure(uint64_t line, int status, std::string_view reason) {
    out.Record(Stimulus::fail, line);
    out.Byte(static_cast<uint8_t>(status));
    out.Text(reason);
}

}  // namespace

// Stops at the first line that ends the script; before that, each earlier line has become a
// record.
StimulusTable MakeStimulusTable(std::FILE* script) {
    StimulusTable table;
    TableWriter out(table);
    LineReader reader(script);
    std::vector<std::string_view> words;
    std::string error;
    for (;;) {
        const LineReader::Result result = reader.Next();
        // Read after Next, so a failure names the line that was just read.
        const uint64_t line = reader.LineNumber();
        switch (result) {
        case LineReader::Result::end:
            out.End(line);
            return table;
        case LineReader::Result::tooLong:
        case LineReader::Result::readError:
            // A line too long or a read error ends the table with a fail record instead of an end
            // record.
            out.Failure(line, EXIT_BAD_INPUT, reader.Failure(result));
            return table;
        case LineReader::Result::line:
            break;
        }
        if (!SplitWords(reader.Line(), words, error)) {
            out.Failure(line, EXIT_BAD_INPUT, error);
            return table;
        }
        // A line with no words, such as a blank one, writes nothing.
        if (words.empty()) continue;
        // A command tq5-script knows but the board does not take sets the refusal and writes no
        // closing record; a name that is no command at all is left to CommandRefusal.
        if (IsCommand(words[0]) && !IsBoardCommand(words[0])) {
            table.refusal = "line " + std::to_string(line) + ": the firmware does not take " +
                            Quoted(words[0]) + " (it takes " + BoardCommandList() + ")";
            return table;
        }
        std::string refusal = CommandRefusal(words);
        // Command runs only after the arguments pass, so its branches may index words freely; a
        // refusal of a run or picture file also ends the table.
        if (refusal.empty()) refusal = out.Command(line, words);
        if (!refusal.empty()) {
            out.Failure(line, EXIT_BAD_INPUT, refusal);
            return table;
        }
    }
}

bool StimulusBytes(const StimulusTable& table, const StimulusMemory* memory,
                   std::vector<uint8_t>& bytes) {
    // The output is replaced, not appended to, and starts with the magic.
    bytes.assign(std::begin(STIMULUS_MAGIC), std::end(STIMULUS_MAGIC));
    Writer out(bytes);
    if (memory) {
        out.Record(Stimulus::memory, 0);
        out.Bytes(memory->record.bytes, MEMORY_BYTES);
        out.ShortText(memory->backPath);
    }
    const std::size_t recordsAt = bytes.size();
    const std::size_t runsAt = recordsAt + table.records.size();
    // Checked before writing anything more, so the offsets below always fit in 32 bits.
    if (runsAt + table.runs.size() > UINT32_MAX) return false;
    out.Bytes(table.records.data(), table.records.size());
    // Adds the runs' part's position: with the 4-byte magic, no memory and 100 bytes of records,
    // runsAt is 104, so a stored 24 becomes 128.
    for (const std::size_t offset : table.runOffsets) {
        uint8_t* at = bytes.data() + recordsAt + offset;
        const uint32_t value = static_cast<uint32_t>(
            runsAt + (at[0] | at[1] << 8 | at[2] << 16 | static_cast<uint32_t>(at[3]) << 24));
        for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
    }
    out.Bytes(table.runs.data(), table.runs.size());
    return true;
}
