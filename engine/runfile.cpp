// Reading a run file line by line into samples, with one line that says what is wrong, where.
// Numbers are read as whole thousandths, never as floating point, so a value is exact.
#include "engine/runfile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr std::string_view SPACES = " \t";
constexpr std::string_view TIME_COLUMN = "time";
// The value columns' names, indexed by RunColumn.
constexpr std::string_view VALUE_COLUMNS[] = {"rpm", "pulses"};
constexpr std::string_view HEADER_FORMS = "time,rpm or time,pulses";
// The comment line that names an RPM run's engine sensor: `# pulses per revolution: 6.00`.
constexpr std::string_view SENSOR_KEY = "pulses per revolution";
constexpr unsigned SENSOR_DECIMALS = 2;
constexpr unsigned SAMPLE_DECIMALS = 3;
static_assert(RUN_THOUSANDTHS == 1000, "a sample's numbers are read to three decimals");
// A field quoted in a message is cut after this many bytes.
constexpr std::size_t QUOTED_FIELD_MAX = 40;
// A file is read in pieces of this size, up to one byte past the limit.
constexpr std::size_t READ_CHUNK = 65536;
// Digits beyond this are read but no longer counted: every limit of a run lies far below it, and
// the number stays above them all.
constexpr uint64_t COUNT_CEILING = 100'000'000'000'000'000;

// The text of a name or a field in a message: characters that print as themselves stay, the
// backslash and the double quote are escaped with a backslash, every other byte is shown as \xNN,
// so no control sequence reaches a terminal.
std::string Shown(std::string_view bytes) {
    constexpr char HEX[] = "0123456789abcdef";
    std::string text;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || c == '"') {
            text += '\\';
            text += c;
        } else if (byte >= 0x20 && byte < 0x7F) {
            text += c;
        } else {
            text += "\\x";
            text += HEX[byte >> 4];
            text += HEX[byte & 0x0F];
        }
    }
    return text;
}

// A field in double quotes, cut short when it is long.
std::string Quoted(std::string_view field) {
    if (field.size() <= QUOTED_FIELD_MAX) return '"' + Shown(field) + '"';
    return '"' + Shown(field.substr(0, QUOTED_FIELD_MAX)) + "...\"";
}

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(SPACES);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(SPACES) - first + 1);
}

bool SameWord(std::string_view text, std::string_view lowerCaseWord) {
    if (text.size() != lowerCaseWord.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] + 32) : text[i];
        if (c != lowerCaseWord[i]) return false;
    }
    return true;
}

std::size_t Columns(std::string_view line) {
    std::size_t columns = 1;
    for (const char c : line) columns += c == ',' ? 1 : 0;
    return columns;
}

enum class NumberRead : uint8_t { ok, empty, negative, bad, tooManyDecimals };

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Digits, and a point with more digits: its value in units of 10^-decimals. A minus sign before a
// good number makes it negative; past `decimals` digits after the point it has too many.
NumberRead ReadDecimal(std::string_view field, unsigned decimals, uint64_t& scaled) {
    if (field.empty()) return NumberRead::empty;
    const bool negative = field.front() == '-';
    if (negative) field.remove_prefix(1);
    uint64_t value = 0;
    std::size_t i = 0;
    const auto digit = [&] {
        if (value <= COUNT_CEILING) value = value * 10 + static_cast<uint64_t>(field[i] - '0');
        ++i;
    };
    while (i < field.size() && IsDigit(field[i])) digit();
    if (i == 0) return NumberRead::bad;
    unsigned places = 0;
    if (i < field.size() && field[i] == '.') {
        ++i;
        const std::size_t first = i;
        while (i < field.size() && IsDigit(field[i])) {
            digit();
            ++places;
        }
        if (i == first) return NumberRead::bad;
    }
    if (i != field.size()) return NumberRead::bad;
    if (places > decimals) return NumberRead::tooManyDecimals;
    if (negative) return NumberRead::negative;
    for (; places < decimals; ++places)
        if (value <= COUNT_CEILING) value *= 10;
    scaled = value;
    return NumberRead::ok;
}

// Reads the lines of one file in order; the first fault ends the reading.
class RunReader {
public:
    RunReader(std::string_view name, RunFile& run) : name(name), run(run) {}

    // False once the line has been refused.
    bool Line(std::size_t number, std::string_view line) {
        this->number = number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        line = Trimmed(line);
        if (line.empty()) return true;
        if (line.front() == '#') return Comment(line.substr(1));
        if (headerLine == 0) return Header(line);
        return Sample(line);
    }

    // The checks of the whole file once its last line is read.
    void End() {
        if (headerLine == 0)
            Refuse("no header (" + std::string(HEADER_FORMS) + ") and no samples");
        else if (run.samples.empty())
            RefuseAt(headerLine, "no samples after the header");
        if (clampedLine != 0 && !run.Refused()) Warn();
    }

    // The location a message starts with: the file, and the line when there is one.
    std::string Where(std::size_t line) const {
        return line == 0 ? Shown(name) + ": "
                         : Shown(name) + " line " + std::to_string(line) + ": ";
    }

    bool Refuse(const std::string& what) { return RefuseAt(0, what); }

private:
    bool RefuseAt(std::size_t line, const std::string& what) {
        run.error = Where(line) + what;
        run.samples.clear();
        return false;
    }
    bool RefuseHere(const std::string& what) { return RefuseAt(number, what); }

    std::string_view ValueColumn() const { return VALUE_COLUMNS[static_cast<int>(run.column)]; }
    // The largest value that plays as it is: the instrument's highest reading, or a full slider.
    uint32_t ValueLimit() const {
        return run.column == RunColumn::rpm ? RPM_LIMIT : PULSES_PER_WINDOW_MAX;
    }

    // A plain comment, or the line that names the engine sensor.
    bool Comment(std::string_view text) {
        text = Trimmed(text);
        if (text.size() < SENSOR_KEY.size() ||
            !SameWord(text.substr(0, SENSOR_KEY.size()), SENSOR_KEY))
            return true;
        std::string_view rest = Trimmed(text.substr(SENSOR_KEY.size()));
        if (rest.empty() || rest.front() != ':') return true;
        const std::string_view field = Trimmed(rest.substr(1));
        if (sensorLine != 0)
            return RefuseHere("the pulses per revolution are named twice (first on line " +
                              std::to_string(sensorLine) + ")");
        if (!run.samples.empty())
            return RefuseHere("the pulses per revolution come after the first sample (line " +
                              std::to_string(firstSampleLine) + "); they go before it");
        if (headerLine != 0 && run.column == RunColumn::pulses) return SensorInPulsesRun(number);
        uint64_t hundredths = 0;
        if (ReadDecimal(field, SENSOR_DECIMALS, hundredths) != NumberRead::ok ||
            hundredths < static_cast<uint64_t>(rangePulsesPerRev.low) ||
            hundredths > static_cast<uint64_t>(rangePulsesPerRev.high))
            return RefuseHere("bad pulses per revolution " + Quoted(field) +
                              " (0.01 to 500.00, at most two decimals)");
        run.pulsesPerRev100 = static_cast<uint32_t>(hundredths);
        sensorLine = number;
        return true;
    }

    bool SensorInPulsesRun(std::size_t line) {
        return RefuseAt(line, "pulses per revolution in a run of pulses: they belong to a run of "
                              "rpm (time,rpm)");
    }

    bool Header(std::string_view line) {
        const std::size_t comma = line.find(',');
        const std::string_view first = Trimmed(line.substr(0, comma));
        const std::string forms = " (the header is " + std::string(HEADER_FORMS) + ")";
        uint64_t unused = 0;
        const NumberRead asNumber = ReadDecimal(first, SAMPLE_DECIMALS, unused);
        if (asNumber != NumberRead::bad && asNumber != NumberRead::empty)
            return RefuseHere("no header: a run starts with the line " + std::string(HEADER_FORMS));
        if (!SameWord(first, TIME_COLUMN))
            return RefuseHere("unknown first column " + Quoted(first) + forms);
        if (comma == std::string_view::npos) return RefuseHere("no second column" + forms);
        if (line.find(',', comma + 1) != std::string_view::npos)
            return RefuseHere(std::to_string(Columns(line)) + " columns" + forms);
        const std::string_view second = Trimmed(line.substr(comma + 1));
        if (SameWord(second, VALUE_COLUMNS[0]))
            run.column = RunColumn::rpm;
        else if (SameWord(second, VALUE_COLUMNS[1]))
            run.column = RunColumn::pulses;
        else
            return RefuseHere("unknown second column " + Quoted(second) + forms);
        headerLine = number;
        if (sensorLine != 0 && run.column == RunColumn::pulses)
            return SensorInPulsesRun(sensorLine);
        return true;
    }

    // Why a field is not a number, or an empty text when it is one.
    static std::string NumberFault(NumberRead read, std::string_view field,
                                   std::string_view column) {
        const std::string in = " in the " + std::string(column) + " column";
        switch (read) {
        case NumberRead::ok:
            return {};
        case NumberRead::empty:
            return "no number" + in;
        case NumberRead::negative:
            return "negative number " + Quoted(field) + in;
        case NumberRead::tooManyDecimals:
            return "bad number " + Quoted(field) + in + " (at most three decimals)";
        case NumberRead::bad:
            break;
        }
        return "bad number " + Quoted(field) + in;
    }

    bool Sample(std::string_view line) {
        const std::size_t comma = line.find(',');
        const std::size_t second =
            comma == std::string_view::npos ? comma : line.find(',', comma + 1);
        if (comma == std::string_view::npos || second != std::string_view::npos) {
            const std::size_t columns = Columns(line);
            return RefuseHere(std::to_string(columns) + (columns == 1 ? " column" : " columns") +
                              " where a sample has 2 (time," + std::string(ValueColumn()) + ")");
        }
        const std::string_view timeField = Trimmed(line.substr(0, comma));
        const std::string_view valueField = Trimmed(line.substr(comma + 1));
        uint64_t timeMs = 0;
        uint64_t thousandths = 0;
        std::string fault =
            NumberFault(ReadDecimal(timeField, SAMPLE_DECIMALS, timeMs), timeField, TIME_COLUMN);
        if (fault.empty())
            fault = NumberFault(ReadDecimal(valueField, SAMPLE_DECIMALS, thousandths), valueField,
                                ValueColumn());
        if (!fault.empty()) return RefuseHere(fault);
        if (timeMs > RUN_TIME_MAX_MS)
            return RefuseHere("time " + Quoted(timeField) + " is past " +
                              std::to_string(RUN_HOURS_MAX) + " hours, the longest run");
        if (!run.samples.empty() && timeMs <= run.samples.back().timeMs)
            return RefuseHere("time " + Quoted(timeField) + " does not come after " +
                              Quoted(previousTimeField) + " on line " +
                              std::to_string(previousLine) + " (times increase strictly)");
        if (run.samples.size() >= RUN_SAMPLES_MAX)
            return RefuseHere("more than " + std::to_string(RUN_SAMPLES_MAX) + " samples");
        const uint64_t limit = uint64_t{ValueLimit()} * RUN_THOUSANDTHS;
        if (thousandths > limit) {
            if (clampedLine == 0) {
                clampedLine = number;
                clampedField = valueField;
            } else {
                ++laterClamped;
            }
            thousandths = limit;
        }
        const uint64_t value = run.column == RunColumn::rpm
                                   ? RunValueOfRpm(thousandths, run.pulsesPerRev100)
                                   : RunValueOfPulses(thousandths);
        if (run.samples.empty()) firstSampleLine = number;
        previousLine = number;
        previousTimeField = timeField;
        run.samples.push_back(RunSample{static_cast<uint32_t>(timeMs), value});
        return true;
    }

    void Warn() {
        const std::string limit = std::to_string(ValueLimit());
        run.warning = Where(clampedLine) + "warning: " + Quoted(clampedField) + " in the " +
                      std::string(ValueColumn()) + " column is above " + limit + " and plays as " +
                      limit;
        if (laterClamped > 0)
            run.warning += " (and " + std::to_string(laterClamped) +
                           (laterClamped == 1 ? " later sample)" : " later samples)");
    }

    std::string_view name;
    RunFile& run;
    std::size_t number = 0;  // the line being read
    std::size_t headerLine = 0;
    std::size_t sensorLine = 0;
    std::size_t firstSampleLine = 0;
    std::size_t previousLine = 0;
    std::string_view previousTimeField;
    std::size_t clampedLine = 0;
    std::string_view clampedField;
    std::size_t laterClamped = 0;
};

std::string TooLarge() {
    return "larger than 10 MB (" + std::to_string(RUN_FILE_BYTES_MAX) +
           " bytes), the most a run file may hold";
}

}  // namespace

RunFile ParseRun(std::string_view name, std::string_view text) {
    RunFile run;
    RunReader reader(name, run);
    if (text.size() > RUN_FILE_BYTES_MAX) {
        reader.Refuse(TooLarge());
        return run;
    }
    if (text.starts_with(BYTE_ORDER_MARK)) text.remove_prefix(BYTE_ORDER_MARK.size());
    if (text.empty()) {
        reader.Refuse("the file is empty");
        return run;
    }
    std::size_t number = 1;
    while (true) {
        const std::size_t end = text.find('\n');
        if (!reader.Line(number, text.substr(0, end))) return run;
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
        ++number;
    }
    reader.End();
    return run;
}

RunFile ReadRunFile(const std::string& path, std::string_view name) {
    if (name.empty()) name = path;
    RunFile refused;
    RunReader reader(name, refused);
    std::error_code failure;
    const auto status = std::filesystem::status(path, failure);
    if (failure) {
        reader.Refuse("cannot be opened: " + failure.message());
        return refused;
    }
    if (std::filesystem::is_directory(status)) {
        reader.Refuse("a directory, not a run file");
        return refused;
    }
    // A regular file's size is known before reading; anything else is read up to one byte past
    // the limit.
    if (std::filesystem::is_regular_file(status) &&
        std::filesystem::file_size(path, failure) > RUN_FILE_BYTES_MAX && !failure) {
        reader.Refuse(TooLarge());
        return refused;
    }
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        reader.Refuse(std::string("cannot be opened: ") + std::strerror(errno));
        return refused;
    }
    std::string text;
    std::size_t size = 0;
    bool failed = false;
    errno = 0;
    while (size <= RUN_FILE_BYTES_MAX) {
        text.resize(std::min(size + READ_CHUNK, RUN_FILE_BYTES_MAX + 1));
        const std::size_t wanted = text.size() - size;
        const std::size_t got = std::fread(text.data() + size, 1, wanted, file);
        size += got;
        if (got < wanted) {
            failed = std::ferror(file) != 0;
            break;
        }
    }
    const int cause = errno;
    std::fclose(file);
    text.resize(size);
    if (failed) return UnreadableRun(name, std::strerror(cause != 0 ? cause : EIO));
    return ParseRun(name, text);
}

RunFile UnreadableRun(std::string_view name, std::string_view cause) {
    RunFile refused;
    RunReader(name, refused).Refuse("cannot be read: " + std::string(cause));
    return refused;
}
