// Reading run files: what a good file gives, exactly, and the one line every bad one gives.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/runfile.h"
#include "tests/support/badruns.h"
#include "tests/test_script_run.h"

namespace {

// Run values are kept in thousandths, so 45000 RPM is 45000 * THOUSANDTHS here and 0.005 RPM is 5,
// as the leading-zeros case below shows.
constexpr uint64_t THOUSANDTHS = RUN_THOUSANDTHS;

// Builds the expected sample through RunValueOfRpm, the same conversion the parser applies, so a
// test compares time and converted value and not the formula. The default 600 is the sensor a run
// gets when it names none, as the comment-only sensor case below expects.
RunSample Rpm(uint32_t timeMs, uint64_t rpmThousandths, uint32_t pulsesPerRev100 = 600) {
    return RunSample{timeMs, RunValueOfRpm(rpmThousandths, pulsesPerRev100)};
}

// The error is checked first because a refused run has no samples to compare. The size is asserted
// before the loop so the loop never indexes past the shorter vector; an ASSERT here returns only
// from this helper, not from the calling test.
void ExpectSamples(const std::vector<RunSample>& expected, const RunFile& run) {
    ASSERT_EQ("", run.error);
    ASSERT_EQ(expected.size(), run.samples.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(expected[i].timeMs, run.samples[i].timeMs) << "sample " << i;
        EXPECT_EQ(expected[i].value, run.samples[i].value) << "sample " << i;
    }
}

// 12.5 s becomes 12500 ms. Here, and in the 4.00 sensor case below, the slider reading equals rpm
// × pulses per revolution ÷ 120: 45000 × 6 ÷ 120 = 2250, and 45000 × 4 ÷ 120 = 1500.
TEST(RunFile, RpmRunAtTheFactorySensor) {
    const RunFile run = ParseRun("run.csv", "time,rpm\n0,0\n12.5,45000\n");
    ExpectSamples({Rpm(0, 0), Rpm(12500, 45000 * THOUSANDTHS)}, run);
    EXPECT_EQ(RunColumn::rpm, run.column);
    EXPECT_EQ(FACTORY_PULSES_PER_REV100, run.pulsesPerRev100);
    EXPECT_EQ("", run.warning);
    EXPECT_EQ(2250u, RunSliderAt(run.samples, 12500));
}

// 0.001 s is 1 ms and 0.5 pulses is 500 thousandths; the half pulse reads as 1 on the slider.
TEST(RunFile, PulsesRun) {
    const RunFile run = ParseRun("run.csv", "time,pulses\n0,2250\n0.001,0.5\n");
    ExpectSamples({{0, RunValueOfPulses(2250 * THOUSANDTHS)}, {1, RunValueOfPulses(500)}}, run);
    EXPECT_EQ(RunColumn::pulses, run.column);
    EXPECT_EQ(1u, RunSliderAt(run.samples, 1));
}

// Decimals are kept exactly: 2345.5 RPM is 117.275 pulses, 0.123 s is 123 ms.
TEST(RunFile, DecimalsAreExact) {
    // Worked: 2345.5 RPM is 2345500 thousandths, and 0.001 RPM is 1.
    const RunFile run = ParseRun("run.csv", "time,rpm\n0.123,2345.5\n1.2,0.001\n");
    ExpectSamples({Rpm(123, 2345500), Rpm(1200, 1)}, run);
}

// What a spreadsheet or another system writes: a byte-order mark, CRLF, blank lines, spaces and
// tabs around fields, comments anywhere, column names in capitals, no newline at the end.
TEST(RunFile, LenientLayout) {
    // Column names are matched without regard to case or the spaces and tabs around them. Comment
    // and blank lines may come before the header or between samples, and the last sample is read
    // though no newline ends it.
    const RunFile run = ParseRun("run.csv", "\xEF\xBB\xBF# exported\r\n\r\n  Time , RPM \r\n"
                                            "\t0 ,\t45000\r\n  \t \r\n# climb\r\n1.5,2000");
    ExpectSamples({Rpm(0, 45000 * THOUSANDTHS), Rpm(1500, 2000 * THOUSANDTHS)}, run);
}

// The value is held in hundredths: 4.00 and 4 give 400, 2.5 gives 250, and 0.01 and 500.00, the
// ends of the range, give 1 and 50000. The line may stand before or after the header, its words in
// any case, with or without spaces around the colon.
TEST(RunFile, SensorLineBeforeTheFirstSample) {
    const struct {
        const char* text;
        uint32_t pulsesPerRev100;
    } cases[] = {
        {"# pulses per revolution: 4.00\ntime,rpm\n0,45000\n", 400},
        {"time,rpm\n# pulses per revolution: 4\n0,45000\n", 400},
        {"#Pulses Per Revolution :2.5\ntime,rpm\n0,45000\n", 250},
        {"# pulses per revolution: 0.01\ntime,rpm\n0,45000\n", 1},
        {"# pulses per revolution: 500.00\ntime,rpm\n0,45000\n", 50000},
        // Without its colon, a comment about the sensor is only a comment.
        {"# pulses per revolution are set on RPM SETUP\ntime,rpm\n0,45000\n", 600},
    };
    // Each run must both read without error and carry its sensor into the sample value, so the
    // expected sample is built with the same pulses per revolution.
    for (const auto& c : cases) {
        const RunFile run = ParseRun("run.csv", c.text);
        EXPECT_EQ("", run.error) << c.text;
        EXPECT_EQ(c.pulsesPerRev100, run.pulsesPerRev100) << c.text;
        ExpectSamples({Rpm(0, 45000 * THOUSANDTHS, c.pulsesPerRev100)}, run);
    }
    // 45000 RPM from a sensor of 4.00 pulses per revolution is 1500 pulses.
    EXPECT_EQ(1500u, RunSliderAt(ParseRun("run.csv", cases[0].text).samples, 0));
}

// 100000 RPM is exactly RPM_LIMIT and is not above it, so there is no warning. 3600000 s is 1000
// hours, exactly RUN_TIME_MAX_MS, the last time accepted.
TEST(RunFile, LongestRunAndLargestNumbers) {
    const RunFile run = ParseRun("run.csv", "time,rpm\n0,100000\n3600000,0.001\n");
    ExpectSamples({Rpm(0, RPM_LIMIT * THOUSANDTHS), Rpm(RUN_TIME_MAX_MS, 1)}, run);
    EXPECT_EQ(RUN_TIME_MAX_MS, RunDuration(run.samples));
    EXPECT_EQ("", run.warning);
    // Leading zeros do not count against any limit.
    ExpectSamples({Rpm(1, 5)}, ParseRun("run.csv", "time,rpm\n000000000000000000000.001,0.005\n"));
}

// One refused file: its full text and the one error line it must give.
struct Refusal {
    std::string text;
    std::string error;
};

// A refusal keeps nothing: no samples and no warning, whatever was read before the bad line.
// PrintToString shows the text with its control bytes visible when a case fails.
void ExpectRefusals(const std::vector<Refusal>& cases) {
    for (const Refusal& c : cases) {
        const RunFile run = ParseRun("run.csv", c.text);
        EXPECT_EQ(c.error, run.error) << ::testing::PrintToString(c.text);
        EXPECT_TRUE(run.samples.empty()) << ::testing::PrintToString(c.text);
        EXPECT_EQ("", run.warning) << ::testing::PrintToString(c.text);
    }
}

// A byte-order mark alone counts as an empty file. Blank or comment-only lines give the no-header
// message, and a header with nothing after it is reported on the header's own line, 1 or 2 here.
TEST(RunFile, RefusesAFileWithoutARun) {
    ExpectRefusals({
        {"", "run.csv: the file is empty"},
        {"\xEF\xBB\xBF", "run.csv: the file is empty"},
        {"\n\n", "run.csv: no header (time,rpm or time,pulses) and no samples"},
        {"# a comment\n  \n", "run.csv: no header (time,rpm or time,pulses) and no samples"},
        {"time,rpm\n", "run.csv line 1: no samples after the header"},
        {"# c\ntime,pulses\n\n# c\n", "run.csv line 2: no samples after the header"},
    });
}

TEST(RunFile, RefusesABadHeader) {
    ExpectRefusals({
        {"0,45000\n", "run.csv line 1: no header: a run starts with the line time,rpm or "
                      "time,pulses"},
        {"\n-1,5\n", "run.csv line 2: no header: a run starts with the line time,rpm or "
                     "time,pulses"},
        {"time,speed\n0,1\n", "run.csv line 1: unknown second column \"speed\" (the header is "
                              "time,rpm or time,pulses)"},
        {"t,rpm\n0,1\n", "run.csv line 1: unknown first column \"t\" (the header is time,rpm or "
                         "time,pulses)"},
        {"time,\n0,1\n", "run.csv line 1: unknown second column \"\" (the header is time,rpm or "
                         "time,pulses)"},
        {"time\n0,1\n", "run.csv line 1: no second column (the header is time,rpm or "
                        "time,pulses)"},
        {"time,rpm,note\n0,1\n", "run.csv line 1: 3 columns (the header is time,rpm or "
                                 "time,pulses)"},
    });
}

// A number is digits with at most one dot, and digits on both sides of the dot; a sign, an
// exponent, an inner space and a trailing comment on a sample line all make it bad. A well-formed
// number with a fourth decimal gets its own hint, and the column count is checked against the
// header's two.
TEST(RunFile, RefusesABadNumberWithItsLineAndColumn) {
    ExpectRefusals({
        {"time,rpm\n0,0\n1x2,5\n", "run.csv line 3: bad number \"1x2\" in the time column"},
        {"time,rpm\n0,4a\n", "run.csv line 2: bad number \"4a\" in the rpm column"},
        {"time,pulses\n0,1e3\n", "run.csv line 2: bad number \"1e3\" in the pulses column"},
        {"time,rpm\n.5,1\n", "run.csv line 2: bad number \".5\" in the time column"},
        {"time,rpm\n5.,1\n", "run.csv line 2: bad number \"5.\" in the time column"},
        {"time,rpm\n+5,1\n", "run.csv line 2: bad number \"+5\" in the time column"},
        {"time,rpm\n1 000,1\n", "run.csv line 2: bad number \"1 000\" in the time column"},
        {"time,rpm\n1.2.3,1\n", "run.csv line 2: bad number \"1.2.3\" in the time column"},
        {"time,rpm\n-,1\n", "run.csv line 2: bad number \"-\" in the time column"},
        {"time,rpm\n0.0001,5\n", "run.csv line 2: bad number \"0.0001\" in the time column (at "
                                 "most three decimals)"},
        {"time,rpm\n0,5.0001\n", "run.csv line 2: bad number \"5.0001\" in the rpm column (at "
                                 "most three decimals)"},
        {"time,rpm\n0,\n", "run.csv line 2: no number in the rpm column"},
        {"time,rpm\n ,5\n", "run.csv line 2: no number in the time column"},
        {"time,rpm\n0\n", "run.csv line 2: 1 column where a sample has 2 (time,rpm)"},
        {"time,pulses\n0,1,2\n", "run.csv line 2: 3 columns where a sample has 2 (time,pulses)"},
        {"time,rpm\n0,1 # idle\n", "run.csv line 2: bad number \"1 # idle\" in the rpm column"},
    });
}

// A leading minus on an otherwise good number is reported as negative; a lone "-" is a bad number,
// as the case above shows.
TEST(RunFile, RefusesNegativeNumbers) {
    ExpectRefusals({
        {"time,rpm\n-1,5\n", "run.csv line 2: negative number \"-1\" in the time column"},
        {"time,rpm\n0,-300\n", "run.csv line 2: negative number \"-300\" in the rpm column"},
        {"time,pulses\n0,-0.5\n", "run.csv line 2: negative number \"-0.5\" in the pulses column"},
    });
}

TEST(RunFile, RefusesTimesThatDoNotIncrease) {
    ExpectRefusals({
        {"time,rpm\n1,0\n1.000,5\n", "run.csv line 3: time \"1.000\" does not come after \"1\" on "
                                     "line 2 (times increase strictly)"},
        {"time,rpm\n2,0\n\n# back\n1.5,5\n", "run.csv line 5: time \"1.5\" does not come after "
                                             "\"2\" on line 2 (times increase strictly)"},
        {"time,rpm\n3600000.001,0\n", "run.csv line 2: time \"3600000.001\" is past 1000 hours, "
                                      "the longest run"},
        {"time,rpm\n99999999999999999999999,0\n", "run.csv line 2: time "
                                                  "\"99999999999999999999999\" is past 1000 "
                                                  "hours, the longest run"},
        // 2^64 / 1000 rounded up: in milliseconds it would wrap to 384 in 64 bits.
        {"time,rpm\n18446744073709552,0\n", "run.csv line 2: time \"18446744073709552\" is "
                                            "past 1000 hours, the longest run"},
    });
}

// The sensor value allows two decimals at most and must lie from 0.01 to 500.00. It may be named
// once, only before the first sample, and only in a run of rpm, wherever it stands in a pulses
// run.
TEST(RunFile, RefusesABadSensorLine) {
    const std::string sample = "time,rpm\n0,45000\n";
    const std::string range = " (0.01 to 500.00, at most two decimals)";
    ExpectRefusals({
        {"# pulses per revolution: 6.000\n" + sample,
         "run.csv line 1: bad pulses per revolution \"6.000\"" + range},
        {"# pulses per revolution: 0.00\n" + sample,
         "run.csv line 1: bad pulses per revolution \"0.00\"" + range},
        {"# pulses per revolution: 500.01\n" + sample,
         "run.csv line 1: bad pulses per revolution \"500.01\"" + range},
        {"# pulses per revolution: -6\n" + sample,
         "run.csv line 1: bad pulses per revolution \"-6\"" + range},
        {"# pulses per revolution:\n" + sample,
         "run.csv line 1: bad pulses per revolution \"\"" + range},
        {"# pulses per revolution: six\n" + sample,
         "run.csv line 1: bad pulses per revolution \"six\"" + range},
        {"# pulses per revolution: 6\n# pulses per revolution: 4\n" + sample,
         "run.csv line 2: the pulses per revolution are named twice (first on line 1)"},
        {sample + "# pulses per revolution: 6.00\n1,5\n",
         "run.csv line 3: the pulses per revolution come after the first sample (line 2); they "
         "go before it"},
        {"# pulses per revolution: 6.00\ntime,pulses\n0,5\n",
         "run.csv line 1: pulses per revolution in a run of pulses: they belong to a run of rpm "
         "(time,rpm)"},
        {"time,pulses\n# pulses per revolution: 6.00\n0,5\n",
         "run.csv line 2: pulses per revolution in a run of pulses: they belong to a run of rpm "
         "(time,rpm)"},
    });
}

// Names and fields reach the message escaped: no control code reaches a terminal, and a long
// field is cut.
TEST(RunFile, MessagesShowBytesThatDoNotPrintEscaped) {
    // The escape byte in the name shows as \x1b and the bell in the field as \x07. The quote and
    // backslash in a field are escaped with a backslash, and each byte of a non-ASCII name shows
    // as its own \x pair.
    EXPECT_EQ("run\\x1b[31m.csv line 2: bad number \"1\\x07\" in the time column",
              ParseRun("run\x1b[31m.csv", "time,rpm\n1\a,5\n").error);
    EXPECT_EQ("\\xc3\\xa9t\\xc3\\xa9.csv line 2: bad number \"1\\\"\\\\\" in the time column",
              ParseRun("\xC3\xA9t\xC3\xA9.csv", "time,rpm\n1\"\\,5\n").error);
    // The text is built with its length, so the leading NUL byte stays in it and shows as \x00.
    EXPECT_EQ("run.csv line 1: unknown first column \"\\x00x\" (the header is time,rpm or "
              "time,pulses)",
              ParseRun("run.csv", std::string("\0x,rpm\n", 7)).error);
    // A lone carriage return is not a line end.
    EXPECT_EQ("run.csv line 2: bad number \"1\\x0d2\" in the time column",
              ParseRun("run.csv", "time,rpm\n1\r2,5\r\n").error);
    // The cut keeps the first 40 characters, 39 sevens and the x, then adds "...".
    const std::string longField = std::string(39, '7') + "x" + std::string(100, '7');
    EXPECT_EQ("run.csv line 2: bad number \"" + std::string(39, '7') + "x...\" in the rpm column",
              ParseRun("run.csv", "time,rpm\n0," + longField + "\n").error);
}

TEST(RunFile, ClampsLargeValuesWithOneWarning) {
    const RunFile run =
        ParseRun("run.csv", "time,rpm\n0,100000\n1,100000.001\n2,250000\n3,5\n4,1e\x07\n");
    EXPECT_EQ("run.csv line 6: bad number \"1e\\x07\" in the rpm column", run.error);
    EXPECT_EQ("", run.warning);  // a refused run warns of nothing

    // The fourth and fifth would wrap to small numbers in 64-bit thousandths.
    const RunFile clamped = ParseRun("run.csv", "time,rpm\n0,100000\n1,100000.001\n2,250000\n"
                                                "3,99999999999999999999999\n"
                                                "4,18446744073709552\n5,5\n");
    EXPECT_EQ("run.csv line 3: warning: \"100000.001\" in the rpm column is above 100000 and "
              "plays as 100000 (and 3 later samples)",
              clamped.warning);
    const uint64_t limit = RPM_LIMIT * THOUSANDTHS;
    ExpectSamples({Rpm(0, limit), Rpm(1000, limit), Rpm(2000, limit), Rpm(3000, limit),
                   Rpm(4000, limit), Rpm(5000, 5 * THOUSANDTHS)},
                  clamped);

    // The pulses limit is 20000. With a single clamped sample the message has no count in
    // parentheses.
    const RunFile pulses = ParseRun("run.csv", "time,pulses\n0,20000\n1,20000.5\n");
    EXPECT_EQ("run.csv line 3: warning: \"20000.5\" in the pulses column is above 20000 and "
              "plays as 20000",
              pulses.warning);
    ExpectSamples(
        {{0, RunValueOfPulses(20000 * THOUSANDTHS)}, {1000, RunValueOfPulses(20000 * THOUSANDTHS)}},
        pulses);
}

TEST(RunFile, AtMostAMillionSamples) {
    const RunFile most = ParseRun("run.csv", RunOfPulses(RUN_SAMPLES_MAX, 0));
    EXPECT_EQ("", most.error);
    EXPECT_EQ(RUN_SAMPLES_MAX, most.samples.size());
    EXPECT_EQ("run.csv line 1000002: more than 1000000 samples",
              ParseRun("run.csv", RunOfPulses(RUN_SAMPLES_MAX + 1, 0)).error);
}

// Exactly RUN_FILE_BYTES_MAX bytes is accepted; one byte more is refused before any line is
// judged.
TEST(RunFile, AtMostTenMegabytes) {
    const std::string most = RunOfPulses(3, RUN_FILE_BYTES_MAX);
    ASSERT_EQ(RUN_FILE_BYTES_MAX, most.size());
    EXPECT_EQ("", ParseRun("run.csv", most).error);
    EXPECT_EQ("run.csv: larger than 10 MB (10000000 bytes), the most a run file may hold",
              ParseRun("run.csv", RunOfPulses(3, RUN_FILE_BYTES_MAX + 1)).error);
}

// Reading by path: a fresh directory per test.
class RunFileOnDisk : public ::testing::Test {
protected:
    // Written in binary so line ends reach the file byte for byte. The temporary stream closes at
    // the end of its statement, so the file is complete before the path is returned.
    std::string Write(const std::string& name, const std::string& text) {
        std::ofstream(dir.path / name, std::ios::binary) << text;
        return (dir.path / name).string();
    }
    ScriptDir dir;
};

TEST_F(RunFileOnDisk, ReadsAFileAsItsText) {
    // CRLF line ends read from disk give the same samples as the in-memory text.
    const std::string path = Write("flight.csv", "time,rpm\r\n0,0\r\n12.5,45000\r\n");
    const RunFile run = ReadRunFile(path);
    ExpectSamples({Rpm(0, 0), Rpm(12500, 45000 * THOUSANDTHS)}, run);
    // Messages name the path, or the name given.
    const std::string bad = Write("bad.csv", "time,rpm\n0,x\n");
    // Without a name given, messages start with the path exactly as passed.
    EXPECT_EQ(bad + " line 2: bad number \"x\" in the rpm column", ReadRunFile(bad).error);
    EXPECT_EQ("bad.csv line 2: bad number \"x\" in the rpm column",
              ReadRunFile(bad, "bad.csv").error);
}

// Opening failures carry the system's own reason after "cannot be opened:". A directory is refused
// in its own words, and a path with an empty last part, which ends in a separator, is still that
// directory.
TEST_F(RunFileOnDisk, RefusesWhatCannotBeRead) {
    Write("plain.csv", "time,rpm\n0,0\n");
    const struct {
        std::filesystem::path path;
        std::string error;
    } cases[] = {
        {dir.path / "missing.csv", "run.csv: cannot be opened: No such file or directory"},
        {dir.path, "run.csv: a directory, not a run file"},
        {dir.path / "plain.csv" / "run.csv", "run.csv: cannot be opened: Not a directory"},
        {dir.path / "", "run.csv: a directory, not a run file"},
    };
    for (const auto& c : cases) {
        // Every case is read under the name "run.csv", so the expected messages do not depend on
        // the temporary directory's path.
        const RunFile run = ReadRunFile(c.path.string(), "run.csv");
        EXPECT_EQ(c.error, run.error) << c.path;
        EXPECT_TRUE(run.samples.empty());
    }
}

// A file that opens but fails while it is read: the process's own memory, unmapped at address 0.
TEST_F(RunFileOnDisk, RefusesAFileThatFailsWhileItIsRead) {
    // Skipped where /proc is absent. There the file opens, but reading at offset 0 fails with an
    // input/output error.
    if (!std::filesystem::exists("/proc/self/mem")) GTEST_SKIP() << "no /proc/self/mem here";
    EXPECT_EQ("run.csv: cannot be read: Input/output error",
              ReadRunFile("/proc/self/mem", "run.csv").error);
}

// The page reads a file's text itself: one the browser cannot read is refused in the same words,
// its name shown as every name is.
TEST(RunFile, AnUnreadableRunIsRefusedInTheReadersWords) {
    // The name is escaped as the parser escapes it; the reason is shown as given.
    const RunFile run = UnreadableRun("fl\x1bight.csv", "the browser may not read it");
    EXPECT_EQ("fl\\x1bight.csv: cannot be read: the browser may not read it", run.error);
    EXPECT_TRUE(run.samples.empty());
}

// A file past the limit is refused by its size, unread; one that never ends is read only up to
// one byte past the limit.
TEST_F(RunFileOnDisk, RefusesMoreThanTenMegabytes) {
    // The sparse file, the endless /dev/zero and the in-memory case above all give the same words,
    // so each way of exceeding the limit reads the same to the user.
    const std::string most = Write("most.csv", RunOfPulses(3, RUN_FILE_BYTES_MAX));
    EXPECT_EQ("", ReadRunFile(most).error);
    const std::string huge = Write("huge.csv", "time,rpm\n0,0\n");
    std::filesystem::resize_file(huge, uint64_t{1} << 40);  // sparse: a terabyte of nothing
    const std::string tooLarge =
        "run.csv: larger than 10 MB (10000000 bytes), the most a run file may hold";
    EXPECT_EQ(tooLarge, ReadRunFile(huge, "run.csv").error);
    EXPECT_EQ(tooLarge, ReadRunFile("/dev/zero", "run.csv").error);
}

}  // namespace
