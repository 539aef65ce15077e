// The memory kept in a file, for the desktop front ends and tq5-script. Host only (POSIX files and
// std::string): the board keeps its memory in RAM and never builds this.
//
// One process at a time owns a memory file, through a lock on FILE.lock beside it that the system
// releases when the process ends, however it ends. Every write goes to FILE.tmp, is flushed to the
// disk and renamed over FILE, so a write cut short leaves the last complete memory in place.
// Whatever goes wrong is said once, in a one-line message "memory FILE: ..." for the caller to
// show; the store then goes on without memory rather than stopping the instrument.
#pragma once
#include <sys/types.h>

#include <cstdint>
#include <string>

#include "engine/memory.h"

// The calls a write makes that a full disk or a failing device can refuse: the system's own, or a
// test's that fail on purpose.
struct MemoryFileCalls {
    ssize_t (*write)(int fd, const void* bytes, std::size_t count);
    int (*fsync)(int fd);
    int (*rename)(const char* from, const char* to);
};
const MemoryFileCalls& SystemFileCalls();

class MemoryFile {
public:
    explicit MemoryFile(std::string path, const MemoryFileCalls& calls = SystemFileCalls());
    ~MemoryFile();  // lets go of the lock
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    // Takes the lock and reads the file: a file not there yet is an empty memory. Returns a
    // message when something is wrong, otherwise an empty text:
    // - another process holds the lock: this one runs without memory;
    // - the file is damaged: it is kept aside as FILE.damaged (FILE.damaged.1, .2, ... when that
    //   name is taken; an older damaged file is never overwritten) and the memory starts empty;
    // - the file cannot be read, or the folder cannot be written: no memory is loaded or saved.
    std::string Open();

    // Whether stores reach the file: after Open succeeded and until a write failed.
    bool On() const { return mode == Mode::on; }

    // After a store hook ran: takes the section from State and writes the file when the section
    // changed. Returns the message of a write that failed, once: the store is off from then on
    // and never tries again. A value outside its field's range is not saved, and said once for
    // its section; the store stays on. Does nothing while the store is off.
    std::string Saved(MemorySection section);

    // Loads a stored section into State (LoadSection); false when the memory is off or the
    // section was never stored, and State is left as it is.
    bool Load(MemorySection section) const;

    // "Forget the memory": removes the file, and the memory holds nothing from now on until the
    // next store. Returns a message when the file cannot be removed.
    std::string Forget();

    const MemoryImage& Image() const { return image; }
    // Saved calls since Open, and the files written for them: only a change is written.
    uint32_t Saves() const { return saves; }
    uint32_t Writes() const { return writes; }

    const std::string& Path() const { return path; }

private:
    enum class Mode : uint8_t { closed, on, off };

    std::string Message(const std::string& what) const;
    std::string Damaged(const MemoryFault& fault, off_t size);
    bool Write(std::string& failure);

    std::string path;
    const MemoryFileCalls& calls;
    Mode mode = Mode::closed;
    int lockFd = -1;
    MemoryImage image = EmptyMemory();
    uint32_t saves = 0;
    uint32_t writes = 0;
    uint8_t refusalsSaid = 0;  // a bit per section whose values were refused and said so
};

// What a fault in the bytes means, for messages: "wrong checksum (stored 0x..., computed 0x...)",
// "HobbsHours is 10001, outside 0 to 10000".
std::string MemoryFaultText(const MemoryFault& fault);
