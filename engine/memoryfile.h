// The memory kept in a file, for the desktop front ends and tq5-script. Host only (POSIX files and
// std::string): the board keeps its memory in RAM and never builds this.
//
// One process at a time owns a memory file, through a lock on FILE.lock beside it that the system
// releases when the process ends, however it ends. Every write goes to FILE.tmp, is flushed to the
// disk and renamed over FILE, so a write cut short leaves the last complete memory in place.
// Whatever goes wrong is said once, in a one-line message "memory FILE: ..." for the caller to
// show (Open's result, then TakeMessage after a store that failed or was refused); the store then
// goes on without memory rather than stopping the instrument.
#pragma once
#include <sys/types.h>

#include <cstdint>
#include <string>

#include "engine/memory.h"
#include "engine/memoryfaulttext.h"

// The calls that a full disk, a failing device or a file system without locks can refuse: the
// system's own, or a test's that fail on purpose.
struct MemoryFileCalls {
    int (*flock)(int fd, int operation);
    ssize_t (*write)(int fd, const void* bytes, std::size_t count);
    int (*fsync)(int fd);
    int (*rename)(const char* from, const char* to);
};
const MemoryFileCalls& SystemFileCalls();

class MemoryFile final : public MemoryStore {
public:
    explicit MemoryFile(std::string path, const MemoryFileCalls& calls = SystemFileCalls());
    ~MemoryFile();  // lets go of the lock

    // Takes the lock and reads the file: a file not there yet is an empty memory. Returns a
    // message when something is wrong, otherwise an empty text:
    // - another process holds the lock: this one runs without memory;
    // - the file is damaged: it is kept aside as FILE.damaged (FILE.damaged.1, .2, ... when that
    //   name is taken; an older damaged file is never overwritten) and the memory starts empty;
    // - the file cannot be read, or the folder cannot be written: no memory is loaded or saved.
    std::string Open();

    // The message of the last store that went wrong, once, then an empty text: a write that
    // failed (the store is off from then on, MemorySaved::failed), or a value outside its
    // field's range (MemorySaved::refused; said once for each section, and the store goes on).
    std::string TakeMessage();

    // "Forget the memory": removes the file, and the memory holds nothing from now on until the
    // next store. Returns a message when the file is not this instrument's or cannot be removed.
    std::string Forget();

    const std::string& Path() const { return path; }

private:
    bool Write(const MemoryImage& record) override;
    void Refused() override;

    std::string Message(const std::string& what) const;
    std::string Damaged(const MemoryFault& fault, off_t size);

    std::string path;
    const MemoryFileCalls& calls;
    bool opened = false;
    int lockFd = -1;
    std::string message;       // of the last store that went wrong, until taken
    uint8_t refusalsSaid = 0;  // a bit per section whose values were refused and said so
};
