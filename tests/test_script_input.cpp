// tq5-script on input people produce: a byte-order mark, bytes that do not print, options, a
// directory, the terminal, quoted file names.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "script/printable.h"
#include "tests/test_script_run.h"

namespace {

// Follows each option error in ARGS_CASES; the errors for a directory, a missing file and a
// directory on standard input end without it.
const std::string USAGE_HINT =
    "usage: tq5-script [-h|--help] [--version] [--memory FILE] [--] [SCRIPT]   "
    "(tq5-script --help lists the commands)\n";

const ScriptCase SCRIPT_CASES[] = {
    // A byte-order mark starts the first line only.
    {"\xEF\xBB\xBFprint Power\n", 0, "Power=off\n", ""},
    {"\xEF\xBB\xBF\nprint Power\n", 0, "Power=off\n", ""},
    {"\xEF\xBB\xBF# a comment\nprint Power\n", 0, "Power=off\n", ""},
    {"print Power\n\xEF\xBB\xBFprint Power\n", 2, "Power=off\n",
     "line 2: unknown command '\\xef\\xbb\\xbfprint'\n"},
    {"\xEF\xBB\xBF\xEF\xBB\xBFprint Power\n", 2, "",
     "line 1: unknown command '\\xef\\xbb\\xbfprint'\n"},
    // Bytes that do not print are escaped in messages.
    {"print\xC2\xA0Rpm\n", 2, "", "line 1: unknown command 'print\\xc2\\xa0Rpm'\n"},
    {"print Rpm\xC2\xA0\n", 2, "", "line 1: unknown name 'Rpm\\xc2\\xa0'\n"},
    {"key \xFF\xFE\n", 2, "", "line 1: unknown key '\\xff\\xfe' (push, cw, ccw, f1, f2)\n"},
    {"key p\xC3\n", 2, "", "line 1: unknown key 'p\\xc3' (push, cw, ccw, f1, f2)\n"},
    {"key \xE2\x80\xAEhsup\n", 2, "",
     "line 1: unknown key '\\xe2\\x80\\xaehsup' (push, cw, ccw, f1, f2)\n"},
    {"key \xC2\x9B"
     "31m\n",
     2, "", "line 1: unknown key '\\xc2\\x9b31m' (push, cw, ccw, f1, f2)\n"},
    {"slider 2\xE2\x80\x8B"
     "0\n",
     2, "", "line 1: slider position '2\\xe2\\x80\\x8b0' is not a number\n"},
    {"expect Power \xC3\xA9t\xC3\xA9\n", 1, "",
     "line 1: expected Power=\xC3\xA9t\xC3\xA9, got off\n"},
    {"expect Power o\\x66f\n", 1, "", "line 1: expected Power=o\\\\x66f, got off\n"},
    {"on\x1B[2J\n", 2, "", "line 1: control character 0x1B in the line\n"},
    // Quoted words.
    {"print \"Power\" Lamp\n", 0, "Power=off\nLamp=maroon\n", ""},
    {"print \"Power\"# a comment\n", 0, "Power=off\n", ""},
    {"print \"Po wer\"\n", 2, "", "line 1: unknown name 'Po wer'\n"},
    {"print \"\"\n", 2, "", "line 1: unknown name ''\n"},
    {"shot \"a.png\n", 2, "", "line 1: no closing quote\n"},
    {"shot a\"b\".png\n", 2, "",
     "line 1: a quote inside a word (quote the whole word: \"my run.png\")\n"},
    {"shot \"a\"b.png\n", 2, "",
     "line 1: a quote inside a word (quote the whole word: \"my run.png\")\n"},
    {"shot \"a\tb.png\"\n", 2, "", "line 1: control character 0x09 in the line\n"},
    {"shot \"a.png\"\x01\n", 2, "", "line 1: control character 0x01 in the line\n"},
};

// Each case goes through ExpectScriptGives on its own.
TEST(ScriptInput, ScriptsAsPeopleWriteThem) {
    for (const ScriptCase& c : SCRIPT_CASES) ExpectScriptGives(c);
}

// A quoted name may hold spaces and '#'; the picture lands exactly there, at its scale.
TEST(ScriptInput, ShotTakesAQuotedNameWithSpaces) {
    ScriptDir dir;
    // After the second name, two spaces and '# a comment' form a comment, while the '#' inside the
    // quotes belongs to the name.
    const ScriptRun run = dir.Run("shot \"my run.png\" 4\nshot \"run #2.png\"  # a comment\n");
    ASSERT_EQ(0, run.status) << run.err;
    EXPECT_TRUE(std::filesystem::is_regular_file(dir.path / "my run.png"));
    EXPECT_TRUE(std::filesystem::is_regular_file(dir.path / "run #2.png"));
    // No file named '"my' exists, which shows that the quote was not read as part of a word split
    // at the space.
    EXPECT_FALSE(std::filesystem::exists(dir.path / "\"my"));
    const std::string png = dir.Read("my run.png");
    // In a PNG, the 8-byte signature comes first, then the IHDR length and type take 4 bytes each,
    // so bytes 16 to 19 hold the width; the size check makes sure they exist.
    ASSERT_GT(png.size(), 24u);
    const auto byteAt = [&](std::size_t i) { return static_cast<uint8_t>(png[i]); };
    // The width is big-endian: 456 is stored as 00 00 01 C8 and comes back as 1<<8 | 0xC8.
    const uint32_t width = byteAt(16) << 24 | byteAt(17) << 16 | byteAt(18) << 8 | byteAt(19);
    // 114 pixels per unit of scale, times the scale 4 given in the script.
    EXPECT_EQ(114u * 4, width);
}

// Command-line arguments, with the status and output that tq5-script must produce when given them.
struct ArgsCase {
    std::vector<std::string> args;
    int status;
    std::string out;  // all it prints; for the help, its start
    // Compared whole, including USAGE_HINT where it appears.
    std::string err;
};

// The script comes from a file, or from standard input without SCRIPT or with -.
const ArgsCase ARGS_CASES[] = {
    {{}, 0, "Power=off\n", ""},
    {{"-h"}, 0, "usage: tq5-script [-h|--help] [--version] [--memory FILE] [--] [SCRIPT]\n", ""},
    {{"--help"},
     0,
     "usage: tq5-script [-h|--help] [--version] [--memory FILE] [--] [SCRIPT]\nRuns",
     ""},
    {{"test.tq5", "--help"}, 0, "usage: tq5-script", ""},
    {{"--version"}, 0, "tq5-script 0.1.0\n", ""},
    {{"-x"}, 2, "", "tq5-script: unknown option '-x'\n" + USAGE_HINT},
    {{"--verbose", "test.tq5"}, 2, "", "tq5-script: unknown option '--verbose'\n" + USAGE_HINT},
    {{"--\x1b[31m"}, 2, "", "tq5-script: unknown option '--\\x1b[31m'\n" + USAGE_HINT},
    {{"a.tq5", "b.tq5"}, 2, "", "tq5-script: one SCRIPT at most, not also 'b.tq5'\n" + USAGE_HINT},
    {{"--", "-dash.tq5"}, 0, "Power=on\n", ""},
    {{"-dash.tq5"}, 2, "", "tq5-script: unknown option '-dash.tq5'\n" + USAGE_HINT},
    {{"-"}, 0, "Power=off\n", ""},
    {{"--", "-"}, 0, "Power=off\n", ""},
    {{"."}, 2, "", "tq5-script: . is a directory, not a script\n"},
    {{"sub"}, 2, "", "tq5-script: sub is a directory, not a script\n"},
    {{"missing.tq5"}, 2, "", "tq5-script: cannot open missing.tq5: No such file or directory\n"},
    {{"--memory"}, 2, "", "tq5-script: --memory needs a FILE\n" + USAGE_HINT},
    {{"no\xC2\xA0such.tq5"},
     2,
     "",
     "tq5-script: cannot open no\\xc2\\xa0such.tq5: No such file or directory\n"},
};

// Standard input always carries 'print Power', so 'Power=off' means the script came from stdin or
// from test.tq5, while '-dash.tq5' switches on first, so 'Power=on' shows that it was the file
// read.
TEST(ScriptInput, OptionsAndTheScriptArgument) {
    for (const ArgsCase& c : ARGS_CASES) {
        ScriptDir dir;
        // 'sub' exists so that a directory named as SCRIPT can be told apart from a missing file.
        std::filesystem::create_directory(dir.path / "sub");
        std::ofstream(dir.path / "test.tq5") << "print Power\n";
        std::ofstream(dir.path / "-dash.tq5") << "on\nprint Power\n";
        const ScriptRun run = dir.RunProgram(c.args, "print Power\n");
        // The failure label goes through Printable so that an argument like '--\x1b[31m' is shown
        // escaped in the test log.
        const std::string args = c.args.empty() ? "(none)" : Printable(c.args[0]);
        // Help counts wherever it stands in the arguments, so 'test.tq5 --help' gives help rather
        // than running the script.
        const bool help = std::ranges::any_of(
            c.args, [](const std::string& arg) { return arg == "-h" || arg == "--help"; });
        EXPECT_EQ(c.status, run.status) << args;
        // For help, only the start of the output is fixed: rfind at position 0 returns 0 exactly
        // when the output begins with c.out, so the rest of the help text may grow.
        if (help)
            EXPECT_EQ(0u, run.out.rfind(c.out, 0)) << args << "\n" << run.out;
        else
            EXPECT_EQ(c.out, run.out) << args;
        EXPECT_EQ(c.err, run.err) << args;
    }
}

// A directory named stdin.txt is put in place of the file, which RunProgram is relied on to open
// as standard input.
TEST(ScriptInput, StandardInputThatIsADirectoryIsNoScript) {
    ScriptDir dir;
    std::filesystem::remove(dir.path / "stdin.txt");
    std::filesystem::create_directory(dir.path / "stdin.txt");
    // With no SCRIPT, standard input is read, and a directory there must give status 2 with no
    // usage hint.
    const ScriptRun run = dir.RunProgram({}, "");
    EXPECT_EQ(2, run.status);
    EXPECT_EQ("tq5-script: standard input is a directory, not a script\n", run.err);
}

// At a terminal, one line says where the commands come from and how to end; never in a pipe.
TEST(ScriptInput, ATerminalIsToldHowToEnd) {
    const std::string HINT = "tq5-script: reading commands from the terminal; end with Ctrl-D "
                             "(tq5-script --help lists them)\n";
    ScriptDir dir;
    // At a terminal with no SCRIPT, the hint goes to stderr, and the commands still run and print
    // normally.
    const ScriptRun typed =
        dir.RunProgram({}, "print Power\n", ScriptDir::Output::file, ScriptDir::Input::terminal);
    EXPECT_EQ(0, typed.status);
    EXPECT_EQ("Power=off\n", typed.out);
    EXPECT_EQ(HINT, typed.err);
    // Naming '-' asks for standard input on purpose, so even at a terminal no hint is written.
    const ScriptRun named =
        dir.RunProgram({"-"}, "print Power\n", ScriptDir::Output::file, ScriptDir::Input::terminal);
    EXPECT_EQ(0, named.status);
    EXPECT_EQ("", named.err);
    // The default input, a pipe according to the comment above the test, must leave stderr empty.
    const ScriptRun piped = dir.RunProgram({}, "print Power\n");
    EXPECT_EQ("", piped.err);
}

// Text is kept where it prints as itself and escaped byte by byte where it does not.
TEST(ScriptInput, PrintableEscapesWhatDoesNotPrint) {
    // Raw bytes paired with what Printable must return for them.
    struct Case {
        std::string bytes;
        std::string shown;
    };
    // Printable ASCII and valid UTF-8 letters and symbols stay as they are; a backslash is
    // doubled; ASCII controls, DEL and invisible or format code points are escaped even when they
    // are valid UTF-8; malformed sequences (overlong, surrogate, past the range, cut short, stray
    // continuation) are escaped byte by byte, and a valid letter after a stray byte is still kept.
    const Case cases[] = {
        {"plain text 0-9 ~!", "plain text 0-9 ~!"},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
        {"back\\slash", "back\\\\slash"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"\t\r\n\x1B\x7F", "\\x09\\x0d\\x0a\\x1b\\x7f"},
        {"\xC2\x80 \xC2\x9F", "\\xc2\\x80 \\xc2\\x9f"},  // C1 controls
        {"\xC2\xA0\xC2\xAD", "\\xc2\\xa0\\xc2\\xad"},    // no-break space, soft hyphen
        {"\xE2\x80\x8B\xE2\x80\x8F", "\\xe2\\x80\\x8b\\xe2\\x80\\x8f"},  // zero width, RLM
        {"\xE2\x80\xAE\xE2\x81\xA6", "\\xe2\\x80\\xae\\xe2\\x81\\xa6"},  // direction overrides
        {"\xE3\x80\x80\xEF\xBB\xBF", "\\xe3\\x80\\x80\\xef\\xbb\\xbf"},  // wide space, BOM
        {"\xF3\xA0\x80\x81", "\\xf3\\xa0\\x80\\x81"},                    // a tag character
        {"\xC0\xAF", "\\xc0\\xaf"},                                      // overlong '/'
        {"\xE0\x80\xAF", "\\xe0\\x80\\xaf"},                             // overlong, three bytes
        {"\xED\xA0\x80", "\\xed\\xa0\\x80"},                             // a surrogate
        {"\xF4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},                    // past U+10FFFF
        {"\xF8\x88\x80\x80\x80", "\\xf8\\x88\\x80\\x80\\x80"},
        {"\xE2\x82", "\\xe2\\x82"},         // cut short at the end
        {"\xE2\x82z", "\\xe2\\x82z"},       // cut short before a letter
        {"\x80\xC3\xA9", "\\x80\xC3\xA9"},  // a stray continuation
    };
    // c.shown labels a failure, and it is already escaped, so the log stays readable.
    for (const Case& c : cases) EXPECT_EQ(c.shown, Printable(c.bytes)) << c.shown;
}

}  // namespace
