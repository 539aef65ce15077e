// The memory file: the lock beside it, reading and checking it, keeping a damaged one aside, and
// the write through a flushed temporary file. Host only: POSIX calls and std::string, never built
// into the board's firmware.
#include "engine/memoryfile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// The most "NAME.damaged.N" names tried before giving up on keeping a damaged file.
constexpr int DAMAGED_NAMES = 1000;

int SystemFlock(int fd, int operation) {
    return ::flock(fd, operation);
}
ssize_t SystemWrite(int fd, const void* bytes, std::size_t count) {
    return ::write(fd, bytes, count);
}
int SystemFsync(int fd) {
    return ::fsync(fd);
}
int SystemRename(const char* from, const char* to) {
    return ::rename(from, to);
}

// The bytes as they print on one line: printable ASCII stays; the backslash and every other byte
// (control codes, bytes of other alphabets alike) become \\ and \xNN, so no control sequence
// reaches a terminal or a dialog and the reader can tell exactly what the name holds.
std::string Escaped(const std::string& bytes) {
    constexpr char HEX[] = "0123456789abcdef";
    std::string text;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\\') {
            text += "\\\\";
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

std::string ErrorText(int error) {
    return std::strerror(error);
}

// The folder a file lives in, for flushing the rename: "." for a bare name.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Reads up to COUNT bytes, fewer only at the end of the file; -1 on an error.
ssize_t ReadUpTo(int fd, uint8_t* bytes, std::size_t count) {
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = ::read(fd, bytes + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(done);
}

// Gives the damaged file a name of its own without ever replacing a file: a hard link fails on a
// name that exists. Where the file system has no hard links, a free name is renamed to instead;
// the lock keeps every other instrument out of these names meanwhile. Returns the name, or an
// empty text with errno set.
std::string KeepAside(const std::string& path) {
    for (int n = 0; n < DAMAGED_NAMES; ++n) {
        const std::string name = path + ".damaged" + (n == 0 ? "" : "." + std::to_string(n));
        if (::link(path.c_str(), name.c_str()) == 0) {
            ::unlink(path.c_str());  // should this fail, the next write still leaves the link
            return name;
        }
        if (errno == EEXIST) continue;
        struct stat taken;
        if (::lstat(name.c_str(), &taken) == 0) continue;
        if (errno != ENOENT) return {};
        if (::rename(path.c_str(), name.c_str()) == 0) return name;
        return {};
    }
    errno = EEXIST;
    return {};
}

}  // namespace

const MemoryFileCalls& SystemFileCalls() {
    static constexpr MemoryFileCalls calls{SystemFlock, SystemWrite, SystemFsync, SystemRename};
    return calls;
}

MemoryFile::MemoryFile(std::string path, const MemoryFileCalls& calls)
    : path(std::move(path)), calls(calls) {}

MemoryFile::~MemoryFile() {
    if (lockFd >= 0) ::close(lockFd);
}

std::string MemoryFile::Message(const std::string& what) const {
    return "memory " + Escaped(path) + ": " + what;
}

std::string MemoryFile::Open() {
    if (opened) return {};
    opened = true;
    const std::string lockPath = path + ".lock";
    lockFd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0600);
    if (lockFd < 0) {
        const int error = errno;
        return Message("cannot be written (" + Escaped(lockPath) + ": " + ErrorText(error) +
                       "); the instrument runs without memory");
    }
    if (calls.flock(lockFd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(lockFd);
        lockFd = -1;
        if (error == EWOULDBLOCK)
            return Message("in use by another instrument; this one runs without memory");
        return Message("cannot be locked (" + ErrorText(error) +
                       "); the instrument runs without memory");
    }

    // A FIFO or a device in the file's place must not block the start: it is refused below.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        const int error = errno;
        if (error != ENOENT)
            return Message("cannot be read (" + ErrorText(error) +
                           "); the instrument runs without memory");
        ::unlink((path + ".tmp").c_str());  // a write the last owner did not finish
        Start(EmptyMemory());
        return {};
    }
    struct stat file {};
    uint8_t bytes[MEMORY_BYTES + 1];  // one more, to tell a file that is too long
    ssize_t length = -1;
    const bool known = ::fstat(fd, &file) == 0;
    const bool regular = known && S_ISREG(file.st_mode);
    if (regular) length = ReadUpTo(fd, bytes, sizeof bytes);
    const int error = errno;
    ::close(fd);
    if (known && !regular) return Message("is not a file; the instrument runs without memory");
    if (length < 0)
        return Message("cannot be read (" + ErrorText(error) +
                       "); the instrument runs without memory");

    ::unlink((path + ".tmp").c_str());
    MemoryImage read = EmptyMemory();
    const MemoryFault fault = DecodeMemory(bytes, static_cast<std::size_t>(length), read);
    if (fault.kind != MemoryFaultKind::none) return Damaged(fault, file.st_size);
    Start(read);
    return {};
}

// The damaged file goes aside and the memory starts empty; if it cannot go aside, nothing may be
// written over it, so the instrument runs without memory.
std::string MemoryFile::Damaged(const MemoryFault& fault, off_t size) {
    MemoryFault shown = fault;
    if (fault.kind == MemoryFaultKind::tooLong)
        shown.value = static_cast<uint32_t>(size > UINT32_MAX ? UINT32_MAX : size);
    const std::string what = MemoryFaultText(shown);
    const std::string kept = KeepAside(path);
    const int error = errno;
    if (kept.empty())
        return Message(what + "; it cannot be kept aside (" + ErrorText(error) +
                       "), so the instrument runs without memory");
    Start(EmptyMemory());
    return Message(what + "; kept as " + Escaped(kept) +
                   ", the instrument starts from factory state");
}

// Said once for each section: the section keeps what it held, and the store goes on.
void MemoryFile::Refused() {
    const auto bit = static_cast<uint8_t>(1u << static_cast<unsigned>(Refusal().section));
    if (refusalsSaid & bit) return;
    refusalsSaid |= bit;
    message = Message("not saved: " + MemoryFaultText(Refusal()));
}

std::string MemoryFile::TakeMessage() {
    std::string taken;
    taken.swap(message);
    return taken;
}

// FILE.tmp, flushed, renamed over FILE, and the folder flushed so that the rename itself lasts.
// A failure up to the rename leaves FILE as it was; FILE.tmp is removed, and the message says
// which step failed.
bool MemoryFile::Write(const MemoryImage& record) {
    const std::string tmp = path + ".tmp";
    const auto fail = [&](const std::string& step, int fd) {
        const int error = errno;
        if (fd >= 0) ::close(fd);
        ::unlink(tmp.c_str());
        message = Message("cannot be written (" + step + ": " + ErrorText(error) +
                          "); the instrument goes on without memory");
        return false;
    };
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0600);
    if (fd < 0) return fail("create " + Escaped(tmp), -1);
    std::size_t done = 0;
    while (done < MEMORY_BYTES) {
        const ssize_t n = calls.write(fd, record.bytes + done, MEMORY_BYTES - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            return fail("write " + Escaped(tmp), fd);
        }
        done += static_cast<std::size_t>(n);
    }
    if (calls.fsync(fd) != 0) return fail("flush " + Escaped(tmp), fd);
    if (::close(fd) != 0) return fail("close " + Escaped(tmp), -1);
    if (calls.rename(tmp.c_str(), path.c_str()) != 0) return fail("rename " + Escaped(tmp), -1);
    const std::string folder = FolderOf(path);
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return fail("open the folder " + Escaped(folder), -1);
    // Some file systems cannot flush a folder (EINVAL); the rename is as safe as they make it.
    if (calls.fsync(dir) != 0 && errno != EINVAL)
        return fail("flush the folder " + Escaped(folder), dir);
    ::close(dir);
    return true;
}

std::string MemoryFile::Forget() {
    if (lockFd < 0) return Message("is not this instrument's; nothing was removed");
    Clear();
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        const int error = errno;
        return Message("cannot be removed (" + ErrorText(error) + ")");
    }
    return {};
}
