// Run files: a recorded engine run as CSV text, read into the samples that runplay.h plays. The
// front ends share this reader: the window and tq5-script read a file by path, the page hands over
// the text it was given. runs/README.md defines the format.
//
// In short: a header line `time,rpm` or `time,pulses`, then one sample a line, `seconds,value`,
// the times strictly increasing. Numbers are plain decimals with at most three decimals (a time is
// to the millisecond); the column names take any letter case; spaces and tabs around a field,
// blank lines, CRLF line ends and a UTF-8 byte-order mark are allowed; a line whose first
// character is `#` is a comment. An RPM run may name its engine sensor in a comment line before
// its first sample, `# pulses per revolution: 6.00` (0.01 ... 500.00, at most two decimals, as
// PUL/REV); without one the sensor has the factory 6.00. Each RPM becomes rpm x P / 12000 pulses
// per window, P the sensor's pulses per revolution in hundredths.
//
// A run that cannot be played is refused with one line that names the file (as the caller gave
// its name) and the line: `flight.csv line 7: bad number "1x2" in the time column`. An RPM above
// RPM_LIMIT or pulses above PULSES_PER_WINDOW_MAX are clamped and the run plays, with one warning
// naming the first such line. Bytes of the name or the file that do not print are shown escaped.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings.h"
#include "engine/runplay.h"

// The most a run file may hold: 10 MB, and a million samples.
constexpr std::size_t RUN_FILE_BYTES_MAX = 10'000'000;
constexpr std::size_t RUN_SAMPLES_MAX = 1'000'000;

// What a run's second column holds.
enum class RunColumn : uint8_t { rpm, pulses };

struct RunFile {
    // The samples, at least one, when `error` is empty.
    std::vector<RunSample> samples;
    RunColumn column = RunColumn::rpm;
    // The engine sensor's pulses per revolution in hundredths, for an RPM run.
    uint32_t pulsesPerRev100 = FACTORY_PULSES_PER_REV100;
    // Why the run was refused, as one line without its newline; empty when it was read.
    std::string error;
    // The clamped values, as one line without its newline; empty when none was clamped.
    std::string warning;

    bool Refused() const { return !error.empty(); }
};

// The run in `text`; `name` is how messages name the file.
RunFile ParseRun(std::string_view name, std::string_view text);

// The run in the file at `path`, named as `name` in messages (the path itself when `name` is
// empty). A directory, an unreadable file or one larger than RUN_FILE_BYTES_MAX is refused; the
// size is checked before the file is read, and reading stops one byte past the limit, so a device
// or a pipe that never ends is refused too.
RunFile ReadRunFile(const std::string& path, std::string_view name = {});
// A run whose text could not be read, refused as ReadRunFile refuses one: `NAME: cannot be read:
// CAUSE`. For a front end that reads the text itself (the page, through the browser).
RunFile UnreadableRun(std::string_view name, std::string_view cause);
