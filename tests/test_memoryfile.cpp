// The memory file: written only on a change, loaded at the next start, a damaged file kept aside
// and never overwritten, one instrument at a time, every failed write said once and never tried
// again, and a kill at any moment never leaving a damaged file.
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/state.h"
#include "engine/memory.h"
#include "engine/memoryfile.h"
#include "tests/support/memorytest.h"
#include "tests/test_script_run.h"

namespace {

using Bytes = std::vector<uint8_t>;
namespace fs = std::filesystem;

// The user the tests become where they run as root, who, unlike root, cannot write into a folder
// without write permission.
constexpr uid_t NOBODY = 65534;

Bytes BytesOf(const MemoryImage& image) {
    return Bytes(image.bytes, image.bytes + MEMORY_BYTES);
}

void Reseal(Bytes& bytes) {
    const uint32_t crc = MemoryChecksum(bytes.data() + 10, MEMORY_BYTES - 10);
    for (int i = 0; i < 4; ++i) bytes[6 + i] = static_cast<uint8_t>(crc >> (8 * i));
}

Bytes ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& file, const Bytes& bytes) {
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// The names in a folder, sorted.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Runs BODY in a child process and returns the text it gave back: its record of the messages it
// got and what it found, for the test to compare as a whole. A child that ends any other way
// gives "the child died".
std::string InChild(const std::function<std::string()>& body) {
    int channel[2];
    if (::pipe(channel) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        const std::string text = body();
        const bool sent =
            ::write(channel[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
        _exit(sent ? 0 : 1);
    }
    ::close(channel[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the child died: " + text;
    return text;
}

// In a child: no longer root, so that folder permissions hold. A test that runs unprivileged
// already is left as it is.
bool DropRoot() {
    if (::geteuid() != 0) return true;
    return ::setgroups(0, nullptr) == 0 && ::setgid(NOBODY) == 0 && ::setuid(NOBODY) == 0;
}

// In a child: a small tmpfs on FOLDER that only this process sees, so that the disk can be filled
// without touching the machine's. False where the system allows no private mount.
bool MountSmallDisk(const std::string& folder) {
    if (::unshare(CLONE_NEWNS) != 0) {
        // Without root, a user namespace of its own gives the child the right to mount.
        const uid_t uid = ::getuid();
        const gid_t gid = ::getgid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        std::ofstream("/proc/self/setgroups") << "deny";
        std::ofstream("/proc/self/uid_map") << uid << " " << uid << " 1";
        std::ofstream("/proc/self/gid_map") << gid << " " << gid << " 1";
    }
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    return ::mount("tq5test", folder.c_str(), "tmpfs", 0, "size=16k,mode=0755") == 0;
}

// What a store did, with the message it left, as a test reads it: "written", "off",
// "failed: memory FILE: cannot be written (...)".
std::string Stored(MemoryFile& memory, MemorySection section) {
    constexpr const char* RESULTS[] = {"off", "unchanged", "written", "refused", "failed"};
    std::string text = RESULTS[static_cast<std::size_t>(memory.Saved(section))];
    const std::string message = memory.TakeMessage();
    if (!message.empty()) text += ": " + message;
    return text;
}

class MemoryFileTest : public MemoryTest {
protected:
    ScriptDir dir;
    fs::path file = dir.path / "memory";
    std::string path = file.string();

    // Makes the folder the unprivileged child's own when the tests run as root.
    void GiveFolderToChild() {
        if (::geteuid() != 0) return;
        ASSERT_EQ(0, ::chmod(dir.path.c_str(), 0755));
        ASSERT_EQ(0, ::chown(dir.path.c_str(), NOBODY, NOBODY));
    }
};

// --- Writing and loading.

TEST_F(MemoryFileTest, ANewMemoryIsWrittenAtItsFirstChangeAndOnlyOnChanges) {
    MemoryFile memory(path);
    EXPECT_EQ("", memory.Open());
    EXPECT_TRUE(memory.On());
    EXPECT_EQ(std::vector<std::string>{"memory.lock"}, Names(dir.path));

    EXPECT_EQ("written", Stored(memory, MemorySection::peak));
    EXPECT_EQ((std::vector<std::string>{"memory", "memory.lock"}), Names(dir.path));
    EXPECT_EQ(BytesOf(memory.Image()), ReadBytes(file));
    EXPECT_EQ(1u, memory.Writes());

    EXPECT_EQ("unchanged", Stored(memory, MemorySection::peak));
    EXPECT_EQ("unchanged", Stored(memory, MemorySection::peak));
    EXPECT_EQ(1u, memory.Writes());
    EXPECT_EQ(3u, memory.Saves());

    State.MaxRpm = 4321;
    EXPECT_EQ("written", Stored(memory, MemorySection::peak));
    EXPECT_EQ(2u, memory.Writes());
    EXPECT_EQ(BytesOf(memory.Image()), ReadBytes(file));
}

// The Hobbs code is in the file: only its owner may read it.
TEST_F(MemoryFileTest, OnlyTheOwnerMayReadTheFile) {
    MemoryFile memory(path);
    ASSERT_EQ("", memory.Open());
    ASSERT_EQ("written", Stored(memory, MemorySection::hobbs));
    struct stat written {};
    ASSERT_EQ(0, ::stat(path.c_str(), &written));
    EXPECT_EQ(0600u, written.st_mode & 0777u);
}

TEST_F(MemoryFileTest, WhatWasSavedLoadsAtTheNextStart) {
    SetSectionTo(MemorySection::hobbs, RangeEnd::high);
    SetSectionTo(MemorySection::flightLog, RangeEnd::low);
    const std::vector<uint32_t> hobbs = SectionValues(MemorySection::hobbs);
    const std::vector<uint32_t> log = SectionValues(MemorySection::flightLog);
    {
        MemoryFile memory(path);
        ASSERT_EQ("", memory.Open());
        ASSERT_EQ("written", Stored(memory, MemorySection::hobbs));
        ASSERT_EQ("written", Stored(memory, MemorySection::flightLog));
    }
    SetUp();
    Scramble(MemorySection::hobbs);
    Scramble(MemorySection::flightLog);
    const std::vector<uint32_t> settings = SectionValues(MemorySection::settings);

    MemoryFile memory(path);
    ASSERT_EQ("", memory.Open());
    EXPECT_TRUE(memory.Load(MemorySection::hobbs));
    EXPECT_TRUE(memory.Load(MemorySection::flightLog));
    EXPECT_FALSE(memory.Load(MemorySection::settings));  // never stored: the factory settings stay
    EXPECT_EQ(hobbs, SectionValues(MemorySection::hobbs));
    EXPECT_EQ(log, SectionValues(MemorySection::flightLog));
    EXPECT_EQ(settings, SectionValues(MemorySection::settings));
    EXPECT_EQ(0u, memory.Writes());
}

// A write the last owner did not finish leaves FILE.tmp; the next owner clears it away.
TEST_F(MemoryFileTest, AnUnfinishedWriteIsClearedAwayAtOpen) {
    WriteBytes(dir.path / "memory.tmp", Bytes(40, 0x55));
    MemoryFile memory(path);
    EXPECT_EQ("", memory.Open());
    EXPECT_EQ(std::vector<std::string>{"memory.lock"}, Names(dir.path));
}

TEST_F(MemoryFileTest, ForgettingRemovesTheFileAndEmptiesTheMemory) {
    MemoryFile memory(path);
    ASSERT_EQ("", memory.Open());
    ASSERT_EQ("written", Stored(memory, MemorySection::hobbs));
    EXPECT_EQ("", memory.Forget());
    EXPECT_EQ(std::vector<std::string>{"memory.lock"}, Names(dir.path));
    EXPECT_FALSE(memory.Load(MemorySection::hobbs));
    EXPECT_EQ(BytesOf(EmptyMemory()), BytesOf(memory.Image()));
    EXPECT_EQ("", memory.Forget());  // nothing there: nothing to say

    EXPECT_EQ("written", Stored(memory, MemorySection::hobbs));  // the next store writes again
    EXPECT_TRUE(fs::exists(file));
}

// --- A damaged file.

struct DamageCase {
    const char* what;
    void (*damage)(Bytes& bytes);
    std::string fault;
};

void PutByte(Bytes& bytes, std::size_t at, uint8_t value) {
    bytes[at] = value;
    Reseal(bytes);
}

void PutWord(Bytes& bytes, std::size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
    Reseal(bytes);
}

const DamageCase DAMAGES[] = {
    {"an empty file", [](Bytes& b) { b.clear(); }, "truncated (0 of 112 bytes)"},
    {"a cut file", [](Bytes& b) { b.resize(57); }, "truncated (57 of 112 bytes)"},
    {"a long file", [](Bytes& b) { b.resize(5000, 0); },
     "too long (5000 bytes where a memory has 112)"},
    {"another file",
     [](Bytes& b) {
         b.assign({'<', 'h', 't', 'm', 'l', '>'});
     },
     "not an instrument memory (it does not start with \"TQ5M\")"},
    {"a later version", [](Bytes& b) { b[4] = 2; },
     "unknown format version 2 (this program reads version 1)"},
    {"a wrong checksum", [](Bytes& b) { b[6] = 0x78, b[7] = 0x56, b[8] = 0x34, b[9] = 0x12; },
     "wrong checksum (stored 0x12345678, computed 0x0a59c693)"},
    {"a bad mark", [](Bytes& b) { PutByte(b, 107, 2); },
     "the peak section's mark is 2, neither 0 (never stored) nor 1 (stored)"},
    {"a setting out of range", [](Bytes& b) { PutByte(b, 40, 58); },
     "in the settings section, Contrast is 58, outside 0 to 57"},
    {"a counter out of range", [](Bytes& b) { PutWord(b, 45, 10001); },
     "in the Hobbs section, HobbsHours is 10001, outside 0 to 10000"},
    {"a log entry out of range", [](Bytes& b) { PutByte(b, 106, 60); },
     "in the flight log section, FlightLogMinutes[23] is 60, outside 0 to 59"},
    {"a code out of range, never shown", [](Bytes& b) { PutWord(b, 54, 12345); },
     "in the Hobbs section, HobbsCode is outside 0 to 9999"},
};

// The factory memory of a power-on, every section stored.
Bytes FactoryMemory() {
    MemoryImage image = EmptyMemory();
    MemoryFault refusal;
    for (MemorySection section : ALL_MEMORY_SECTIONS) TakeSection(image, section, refusal);
    return BytesOf(image);
}

TEST_F(MemoryFileTest, ADamagedFileIsKeptAsideAndTheMemoryStartsEmpty) {
    for (const DamageCase& c : DAMAGES) {
        SCOPED_TRACE(c.what);
        SetUp();
        const fs::path folder = dir.path / c.what;
        fs::create_directory(folder);
        const std::string name = (folder / "memory").string();
        Bytes bytes = FactoryMemory();
        c.damage(bytes);
        WriteBytes(name, bytes);

        MemoryFile memory(name);
        EXPECT_EQ("memory " + name + ": " + c.fault + "; kept as " + name +
                      ".damaged, the instrument starts from factory state",
                  memory.Open());
        EXPECT_EQ((std::vector<std::string>{"memory.damaged", "memory.lock"}), Names(folder));
        EXPECT_EQ(bytes, ReadBytes(name + ".damaged"));
        EXPECT_TRUE(memory.On());
        for (MemorySection section : ALL_MEMORY_SECTIONS)
            EXPECT_FALSE(memory.Load(section)) << MemorySectionName(section);

        EXPECT_EQ("written", Stored(memory, MemorySection::hobbs));  // a new memory beside the old
        MemoryImage read = EmptyMemory();
        const Bytes written = ReadBytes(name);
        EXPECT_EQ(MemoryFaultKind::none, DecodeMemory(written.data(), written.size(), read).kind);
    }
}

TEST_F(MemoryFileTest, AnOlderDamagedFileIsNeverOverwritten) {
    WriteBytes(dir.path / "memory.damaged", {'f', 'i', 'r', 's', 't'});
    WriteBytes(dir.path / "memory.damaged.1", {'s', 'e', 'c', 'o', 'n', 'd'});
    for (const char* kept : {".damaged.2", ".damaged.3"}) {
        WriteBytes(file, {'b', 'a', 'd', ' ', 'o', 'n', 'e'});
        MemoryFile memory(path);
        EXPECT_EQ("memory " + path +
                      ": not an instrument memory (it does not start with \"TQ5M\"); kept as " +
                      path + kept + ", the instrument starts from factory state",
                  memory.Open());
    }
    EXPECT_EQ((Bytes{'f', 'i', 'r', 's', 't'}), ReadBytes(dir.path / "memory.damaged"));
    EXPECT_EQ((Bytes{'s', 'e', 'c', 'o', 'n', 'd'}), ReadBytes(dir.path / "memory.damaged.1"));
    EXPECT_EQ((Bytes{'b', 'a', 'd', ' ', 'o', 'n', 'e'}), ReadBytes(dir.path / "memory.damaged.2"));
    EXPECT_EQ((std::vector<std::string>{"memory.damaged", "memory.damaged.1", "memory.damaged.2",
                                        "memory.damaged.3", "memory.lock"}),
              Names(dir.path));
}

// Paths may hold any bytes: the message shows control codes, other alphabets and the backslash
// as escapes, so nothing in a name can drive the terminal or hide what it is.
TEST_F(MemoryFileTest, APathPrintsWithWhatDoesNotPrintEscaped) {
    const fs::path folder = dir.path / "new\nline \x1b[2J\\ caf\xc3\xa9";
    fs::create_directory(folder);
    WriteBytes(folder / "m", {});
    MemoryFile memory((folder / "m").string());
    const std::string shown = dir.path.string() + "/new\\x0aline \\x1b[2J\\\\ caf\\xc3\\xa9/m";
    EXPECT_EQ("memory " + shown + ": truncated (0 of 112 bytes); kept as " + shown +
                  ".damaged, the instrument starts from factory state",
              memory.Open());
}

TEST_F(MemoryFileTest, SomethingElseInTheFilesPlaceIsLeftAlone) {
    fs::create_directory(file);
    MemoryFile folder(path);
    EXPECT_EQ("memory " + path + ": is not a file; the instrument runs without memory",
              folder.Open());
    EXPECT_FALSE(folder.On());
    EXPECT_EQ("off", Stored(folder, MemorySection::hobbs));
    EXPECT_TRUE(fs::is_directory(file));

    // A named pipe would block a plain open until someone writes to it.
    const std::string pipe = (dir.path / "pipe").string();
    ASSERT_EQ(0, ::mkfifo(pipe.c_str(), 0600));
    MemoryFile fifo(pipe);
    EXPECT_EQ("memory " + pipe + ": is not a file; the instrument runs without memory",
              fifo.Open());
}

// --- One instrument at a time.

TEST_F(MemoryFileTest, AMemoryInUseByAnotherProcessIsLeftToIt) {
    {
        MemoryFile first(path);
        ASSERT_EQ("", first.Open());
        ASSERT_EQ("written", Stored(first, MemorySection::hobbs));
    }
    const Bytes before = ReadBytes(file);
    int held[2];
    int release[2];
    ASSERT_EQ(0, ::pipe(held));
    ASSERT_EQ(0, ::pipe(release));
    const pid_t other = ::fork();
    if (other == 0) {
        ::close(held[0]);
        ::close(release[1]);
        MemoryFile memory(path);
        const bool open = memory.Open().empty();
        char byte = open ? 'y' : 'n';
        if (::write(held[1], &byte, 1) != 1) _exit(1);
        (void)!::read(release[0], &byte, 1);  // until the test lets go
        _exit(0);
    }
    ::close(held[1]);
    ::close(release[0]);
    char answer = 0;
    ASSERT_EQ(1, ::read(held[0], &answer, 1));
    ASSERT_EQ('y', answer);

    {
        MemoryFile second(path);
        EXPECT_EQ("memory " + path + ": in use by another instrument; this one runs without memory",
                  second.Open());
        EXPECT_FALSE(second.On());
        State.HobbsHours = 77;
        EXPECT_EQ("off", Stored(second, MemorySection::hobbs));
        EXPECT_FALSE(second.Load(MemorySection::hobbs));
        EXPECT_EQ("memory " + path + ": is not this instrument's; nothing was removed",
                  second.Forget());
        EXPECT_EQ(before, ReadBytes(file));
        EXPECT_EQ(0u, second.Saves());
    }

    ::close(release[1]);
    ::close(held[0]);
    int status = 0;
    ::waitpid(other, &status, 0);
    MemoryFile third(path);
    EXPECT_EQ("", third.Open()) << "the lock ends with the process that held it";
    EXPECT_TRUE(third.Load(MemorySection::hobbs));
}

// --- A file that cannot be written.

TEST_F(MemoryFileTest, AFolderThatCannotBeWrittenFromTheStartMeansNoMemory) {
    GiveFolderToChild();
    const std::string folder = dir.path.string();
    const std::string found = InChild([&] {
        if (!DropRoot()) return std::string("cannot drop root");
        if (::chmod(folder.c_str(), 0555) != 0) return std::string("cannot chmod");
        MemoryFile memory(path);
        std::string text = memory.Open() + "\n";
        text += memory.On() ? "on\n" : "off\n";
        text += Stored(memory, MemorySection::hobbs) + "\n";
        text += fs::exists(file) ? "a file\n" : "no file\n";
        ::chmod(folder.c_str(), 0755);
        return text;
    });
    EXPECT_EQ("memory " + path + ": cannot be written (" + path +
                  ".lock: Permission denied); the instrument runs without memory\n"
                  "off\noff\nno file\n",
              found);
}

TEST_F(MemoryFileTest, AFileThatCannotBeReadIsLeftAlone) {
    GiveFolderToChild();
    const std::string found = InChild([&] {
        if (!DropRoot()) return std::string("cannot drop root");
        WriteBytes(file, FactoryMemory());
        ::chmod(path.c_str(), 0);
        MemoryFile memory(path);
        std::string text = memory.Open() + "\n";
        text += Stored(memory, MemorySection::hobbs) + "\n";
        text += memory.On() ? "on\n" : "off\n";
        ::chmod(path.c_str(), 0600);
        text += ReadBytes(file) == FactoryMemory() ? "kept\n" : "changed\n";
        return text;
    });
    EXPECT_EQ("memory " + path +
                  ": cannot be read (Permission denied); the instrument runs without memory\n"
                  "off\noff\nkept\n",
              found);
}

// The folder becomes read-only while the instrument runs: one message, the old file intact, and
// no more attempts.
TEST_F(MemoryFileTest, AFolderThatCannotBeWrittenLaterIsSaidOnceAndTheOldFileStays) {
    GiveFolderToChild();
    const std::string folder = dir.path.string();
    const std::string found = InChild([&] {
        if (!DropRoot()) return std::string("cannot drop root");
        MemoryFile memory(path);
        std::string text = memory.Open() + "\n";
        text += Stored(memory, MemorySection::peak) + "\n";
        const Bytes first = ReadBytes(file);
        ::chmod(folder.c_str(), 0555);
        State.MaxRpm = 4242;
        text += Stored(memory, MemorySection::peak) + "\n";
        State.MaxRpm = 4343;
        text += Stored(memory, MemorySection::peak) + "\n";
        text += memory.On() ? "on\n" : "off\n";
        text += ReadBytes(file) == first ? "old file\n" : "changed\n";
        text += std::to_string(memory.Writes()) + " write\n";
        ::chmod(folder.c_str(), 0755);
        return text;
    });
    EXPECT_EQ("\nwritten\nfailed: memory " + path + ": cannot be written (create " + path +
                  ".tmp: Permission denied); the instrument goes on without memory\n"
                  "off\noff\nold file\n1 write\n",
              found);
}

// A damaged file in a folder that cannot be written: it cannot go aside, so nothing is written
// over it; and a memory there cannot be forgotten.
TEST_F(MemoryFileTest, InAFolderThatCannotBeWrittenNothingIsMovedOrRemoved) {
    GiveFolderToChild();
    const std::string folder = dir.path.string();
    const std::string found = InChild([&] {
        if (!DropRoot()) return std::string("cannot drop root");
        std::string text;
        {
            MemoryFile memory(path);  // leaves the lock file and a memory behind
            text += memory.Open() + "\n";
            text += Stored(memory, MemorySection::peak) + "\n";
        }
        ::chmod(folder.c_str(), 0555);
        {
            MemoryFile memory(path);
            text += memory.Open() + "\n";
            text += memory.Forget() + "\n";
            text += fs::exists(file) ? "kept\n" : "removed\n";
        }
        ::chmod(folder.c_str(), 0755);
        WriteBytes(file, {'T', 'Q', '5'});
        ::chmod(folder.c_str(), 0555);
        {
            MemoryFile memory(path);
            text += memory.Open() + "\n";
            text += memory.On() ? "on\n" : "off\n";
            text += ReadBytes(file) == Bytes{'T', 'Q', '5'} ? "left alone\n" : "changed\n";
        }
        ::chmod(folder.c_str(), 0755);
        return text;
    });
    EXPECT_EQ("\nwritten\n\nmemory " + path +
                  ": cannot be removed (Permission denied)\nkept\nmemory " + path +
                  ": truncated (3 of 112 bytes); it cannot be kept aside (Permission denied), so "
                  "the instrument runs without memory\noff\nleft alone\n",
              found);
}

// A folder that may be written but not read: the file is renamed into place, but the rename
// cannot be flushed.
TEST_F(MemoryFileTest, AFolderThatCannotBeOpenedIsSaidOnce) {
    GiveFolderToChild();
    const std::string folder = dir.path.string();
    const std::string found = InChild([&] {
        if (!DropRoot()) return std::string("cannot drop root");
        MemoryFile memory(path);
        std::string text = memory.Open() + "\n";
        ::chmod(folder.c_str(), 0333);
        text += Stored(memory, MemorySection::peak) + "\n";
        text += Stored(memory, MemorySection::hobbs) + "\n";
        ::chmod(folder.c_str(), 0755);
        return text;
    });
    EXPECT_EQ("\nfailed: memory " + path + ": cannot be written (open the folder " + folder +
                  ": Permission denied); the instrument goes on without memory\noff\n",
              found);
}

// A real full disk: a small tmpfs seen only by the child, filled to the last block.
TEST_F(MemoryFileTest, AFullDiskIsSaidOnceAndTheOldFileStays) {
    const fs::path disk = dir.path / "disk";
    fs::create_directory(disk);
    const std::string name = (disk / "memory").string();
    const std::string found = InChild([&] {
        if (!MountSmallDisk(disk.string())) return std::string("skip");
        MemoryFile memory(name);
        std::string text = memory.Open() + "\n";
        text += Stored(memory, MemorySection::flightLog) + "\n";
        const Bytes first = ReadBytes(name);
        const int filler = ::open((disk / "filler").c_str(), O_WRONLY | O_CREAT, 0600);
        const std::vector<char> block(4096, 'x');
        while (::write(filler, block.data(), block.size()) > 0) {
        }
        ::close(filler);
        State.FlightLogMinutes[5] = 30;
        text += Stored(memory, MemorySection::flightLog) + "\n";
        text += Stored(memory, MemorySection::flightLog) + "\n";
        text += ReadBytes(name) == first ? "old file\n" : "changed\n";
        text += fs::exists(name + ".tmp") ? "tmp left\n" : "no tmp\n";
        return text;
    });
    if (found == "skip") GTEST_SKIP() << "no private tmpfs can be mounted here";
    EXPECT_EQ("\nwritten\nfailed: memory " + name + ": cannot be written (write " + name +
                  ".tmp: No space left on device); the instrument goes on without memory\n"
                  "off\nold file\nno tmp\n",
              found);
}

// The calls a write makes, failing on purpose at one step. Each counts its calls, so a test can
// tell that a store that failed never tries again.
enum class FailAt : uint8_t {
    nothing,
    writeMidway,
    writeNothing,
    writeInterrupted,
    fsyncFile,
    rename,
    fsyncFolder
};
FailAt failAt = FailAt::nothing;
int writeCalls = 0;
int fsyncCalls = 0;
int renameCalls = 0;

ssize_t SeamWrite(int fd, const void* bytes, std::size_t count) {
    ++writeCalls;
    if (failAt == FailAt::writeMidway && writeCalls > 1) {
        errno = ENOSPC;
        return -1;
    }
    if (failAt == FailAt::writeMidway) return ::write(fd, bytes, count / 2);
    if (failAt == FailAt::writeNothing) return 0;
    if (failAt == FailAt::writeInterrupted && writeCalls == 1) {
        errno = EINTR;
        return -1;
    }
    return ::write(fd, bytes, count);
}

int SeamFsync(int fd) {
    ++fsyncCalls;
    if ((failAt == FailAt::fsyncFile && fsyncCalls == 1) ||
        (failAt == FailAt::fsyncFolder && fsyncCalls == 2)) {
        errno = EIO;
        return -1;
    }
    return ::fsync(fd);
}

int SeamRename(const char* from, const char* to) {
    ++renameCalls;
    if (failAt == FailAt::rename) {
        errno = EXDEV;
        return -1;
    }
    return ::rename(from, to);
}

const MemoryFileCalls SEAM{SystemFileCalls().flock, SeamWrite, SeamFsync, SeamRename};

// A file system without locks (some network shares).
int NoLocks(int /*fd*/, int /*operation*/) {
    errno = ENOLCK;
    return -1;
}

struct FailureCase {
    FailAt at;
    std::string step;  // empty for a write that succeeds in the end
    bool fileChanged;  // the rename was done before the failure
};

TEST_F(MemoryFileTest, AWriteThatFailsAtAnyStepIsSaidOnceAndNeverTriedAgain) {
    const std::string tmp = path + ".tmp";
    const std::vector<FailureCase> cases = {
        {FailAt::writeMidway, "write " + tmp + ": No space left on device", false},
        {FailAt::writeNothing, "write " + tmp + ": No space left on device", false},
        {FailAt::fsyncFile, "flush " + tmp + ": Input/output error", false},
        {FailAt::rename, "rename " + tmp + ": Invalid cross-device link", false},
        {FailAt::fsyncFolder, "flush the folder " + dir.path.string() + ": Input/output error",
         true},
        {FailAt::writeInterrupted, "", true},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.step);
        SetUp();
        std::filesystem::remove(file);
        {
            MemoryFile first(path);
            ASSERT_EQ("", first.Open());
            ASSERT_EQ("written", Stored(first, MemorySection::hobbs));
        }
        const Bytes before = ReadBytes(file);

        failAt = c.at;
        writeCalls = fsyncCalls = renameCalls = 0;
        MemoryFile memory(path, SEAM);
        ASSERT_EQ("", memory.Open());
        State.HobbsHours = 1234;
        const bool fails = !c.step.empty();
        const std::string expected = fails ? "failed: memory " + path + ": cannot be written (" +
                                                 c.step + "); the instrument goes on without memory"
                                           : "written";
        EXPECT_EQ(expected, Stored(memory, MemorySection::hobbs));
        EXPECT_EQ(c.fileChanged, ReadBytes(file) != before);
        EXPECT_FALSE(fs::exists(tmp));
        EXPECT_EQ(!fails, memory.On());
        if (!fails) continue;

        const int calls = writeCalls + fsyncCalls + renameCalls;
        State.HobbsHours = 2345;
        EXPECT_EQ("off", Stored(memory, MemorySection::hobbs));
        EXPECT_EQ("off", Stored(memory, MemorySection::settings));
        EXPECT_EQ(calls, writeCalls + fsyncCalls + renameCalls) << "it tried again";
        EXPECT_EQ(0u, memory.Writes());
    }
    failAt = FailAt::nothing;
}

// A value outside its range is never saved: said once for its section, and the store goes on.
TEST_F(MemoryFileTest, AValueOutsideItsRangeIsNotSavedAndSaidOncePerSection) {
    MemoryFile memory(path);
    ASSERT_EQ("", memory.Open());
    State.HobbsMinutes = 60;
    EXPECT_EQ("refused: memory " + path +
                  ": not saved: in the Hobbs section, HobbsMinutes is 60, outside 0 to 59",
              Stored(memory, MemorySection::hobbs));
    EXPECT_EQ("HobbsMinutes", memory.Refusal().field);
    EXPECT_EQ("refused", Stored(memory, MemorySection::hobbs));
    EXPECT_TRUE(memory.On());
    EXPECT_EQ("written", Stored(memory, MemorySection::peak));
    EXPECT_EQ(1u, memory.Writes());
    EXPECT_FALSE(memory.Load(MemorySection::hobbs));
}

// --- A kill at any moment.

// What the file holds: AlarmRpm and HobbsHours, -1 for a section never stored, both -1 when there
// is no file.
struct Held {
    int64_t alarmRpm = -1;
    int64_t hobbsHours = -1;
    bool operator==(const Held&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Held& held) {
    return out << "(AlarmRpm " << held.alarmRpm << ", HobbsHours " << held.hobbsHours << ")";
}

// The file as the next start finds it: it must always load. A damaged file fails the test.
Held Load(const std::string& path) {
    Held held;
    if (!fs::exists(path)) return held;
    const Bytes bytes = ReadBytes(path);
    MemoryImage image = EmptyMemory();
    const MemoryFault fault = DecodeMemory(bytes.data(), bytes.size(), image);
    EXPECT_EQ(MemoryFaultKind::none, fault.kind) << MemoryFaultText(fault);
    if (LoadSection(image, MemorySection::settings)) held.alarmRpm = State.AlarmRpm;
    if (LoadSection(image, MemorySection::hobbs)) held.hobbsHours = State.HobbsHours;
    return held;
}

// What the writer's file holds after `stores` stores (see tests/memorywriter), from `start`.
Held AfterStores(int64_t stores, const Held& start) {
    if (stores == 0) return start;
    const int64_t round = (stores + 1) / 2;
    if (stores == 1) return {1000 + round, start.hobbsHours};
    return {1000 + round, stores % 2 == 0 ? round : round - 1};
}

// Reads what the writer has said so far; waits up to `wait` for more when `until` is not there yet.
bool ReadUntil(int fd, std::string& said, const std::string& until,
               std::chrono::milliseconds wait) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (said.find(until) == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0) return false;
        char buffer[4096];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) return false;
        said.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
}

// The last complete line of what the writer said: the stores it finished.
int64_t StoresDone(const std::string& said) {
    std::istringstream lines(said);
    int64_t done = 0;
    for (std::string line; std::getline(lines, line);)
        if (!lines.eof() && line != "open") done = std::stoll(line);
    return done;
}

#ifdef TQ5_MEMORY_WRITER
// Kills the writer at random moments while it stores, a few hundred times. After each kill the
// file loads cleanly and holds the last store the writer finished or the one it was writing, never
// less and never anything damaged; the next writer finds the lock free.
TEST_F(MemoryFileTest, AKillAtAnyMomentLosesAtMostTheStoreBeingWritten) {
    constexpr int KILLS = 300;
    constexpr unsigned SEED = 20240611;
    std::mt19937 random(SEED);
    std::uniform_int_distribution<int> microseconds(0, 8000);
    Held held;
    int duringWrite = 0;
    int64_t storesSeen = 0;
    for (int kill = 0; kill < KILLS; ++kill) {
        int out[2];
        ASSERT_EQ(0, ::pipe(out));
        const pid_t writer = ::fork();
        if (writer == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            ::close(out[0]);
            ::close(out[1]);
            std::vector<std::string> words = ScriptDir::EmulatorWords();
            words.push_back(TQ5_MEMORY_WRITER);
            words.push_back(path);
            std::vector<char*> argv;
            for (std::string& word : words) argv.push_back(word.data());
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            _exit(127);
        }
        ::close(out[1]);
        std::string said;
        const bool opened = ReadUntil(out[0], said, "open\n", std::chrono::seconds(30));
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds(random)));
        ::kill(writer, SIGKILL);
        int status = 0;
        ::waitpid(writer, &status, 0);
        char buffer[4096];  // the rest of what it said, to the end
        for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
            said.append(buffer, static_cast<std::size_t>(n));
        ::close(out[0]);
        ASSERT_TRUE(opened) << "kill " << kill << ": the writer did not open the memory";
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "kill " << kill << ": the writer ended by itself";

        // Where the writer stopped the file may be anything from that point onward, but no
        // further than the store in progress.
        const int64_t done = StoresDone(said);
        storesSeen += done;
        if (fs::exists(path + ".tmp")) ++duringWrite;
        const Held found = Load(path);
        const Held finished = AfterStores(done, held);
        const Held inProgress = AfterStores(done + 1, held);
        ASSERT_TRUE(found == finished || found == inProgress)
            << "kill " << kill << " after " << done << " stores: the file holds " << found
            << ", not " << finished << " or " << inProgress;
        for (const std::string& name : Names(dir.path))
            ASSERT_EQ(std::string::npos, name.find(".damaged")) << "kill " << kill;
        held = found;
    }
    std::cout << "[ KILLS    ] " << KILLS << " kills with SIGKILL (seed " << SEED << "), "
              << duringWrite << " of them left a write unfinished; " << storesSeen
              << " stores made; the file loaded cleanly after every kill\n";
    RecordProperty("kills", KILLS);
    RecordProperty("killsDuringAWrite", duringWrite);
    EXPECT_GT(storesSeen, 0);
}
#endif

TEST_F(MemoryFileTest, AFileSystemWithoutLocksMeansNoMemory) {
    WriteBytes(file, FactoryMemory());
    const MemoryFileCalls& system = SystemFileCalls();
    const MemoryFileCalls calls{NoLocks, system.write, system.fsync, system.rename};
    MemoryFile memory(path, calls);
    EXPECT_EQ("memory " + path +
                  ": cannot be locked (No locks available); the instrument runs without memory",
              memory.Open());
    EXPECT_FALSE(memory.Load(MemorySection::settings));
    EXPECT_EQ("off", Stored(memory, MemorySection::settings));
}

}  // namespace
