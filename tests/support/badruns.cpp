// The refused runs, made here so that the largest need not be kept as files.
#include "tests/support/badruns.h"

#include "engine/runfile.h"

// Sample i has time i, so times increase strictly. When `bytes` exceeds the text, a comment of
// '#', dashes and '\n' pads it to exactly `bytes`, the 2 being that '#' and '\n'. For example, 3
// samples make 24 bytes, and bytes = 30 adds "#----\n".
std::string RunOfPulses(std::size_t samples, std::size_t bytes) {
    std::string text = "time,pulses\n";
    for (std::size_t i = 0; i < samples; ++i) text += std::to_string(i) + ",1\n";
    if (bytes > text.size()) text += "#" + std::string(bytes - text.size() - 2, '-') + "\n";
    return text;
}

std::vector<BadRun> BadRuns() {
    return {
        {"an empty file", "", "run.csv: the file is empty"},
        {"no header", "0,0\n1,0\n",
         "run.csv line 1: no header: a run starts with the line time,rpm or time,pulses"},
        {"an unknown column", "time,speed\n0,0\n",
         "run.csv line 1: unknown second column \"speed\" (the header is time,rpm or "
         "time,pulses)"},
        {"a bad number", "time,rpm\n0,0\n1,1x2\n",
         "run.csv line 3: bad number \"1x2\" in the rpm column"},
        {"times that do not increase", "time,rpm\n0,0\n2,0\n2,0\n",
         "run.csv line 4: time \"2\" does not come after \"2\" on line 3 (times increase "
         "strictly)"},
        {"a negative value", "time,rpm\n0,0\n1,-5\n",
         "run.csv line 3: negative number \"-5\" in the rpm column"},
        {"a header with no samples", "# nothing yet\ntime,rpm\n",
         "run.csv line 2: no samples after the header"},
        {"more than a million samples", RunOfPulses(RUN_SAMPLES_MAX + 1),
         "run.csv line 1000002: more than 1000000 samples"},
        {"more than 10 MB", RunOfPulses(3, RUN_FILE_BYTES_MAX + 1),
         "run.csv: larger than 10 MB (10000000 bytes), the most a run file may hold"},
    };
}
