// The instrument's non-volatile memory, the same on every platform: one small byte image (the
// record a file holds on the desktop and a RAM region holds on the board), and the store behind
// the store hooks that keeps it. Heap-free.
//
// The image is always kept in its written form: a header (magic, format version, checksum) and
// four sections, one per kind of store, each marked whether it holds anything yet. Every function
// here that changes the image leaves it sealed, so its bytes can be written as they are.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/hooks.h"

// One section per kind of store hook.
enum class MemorySection : uint8_t {
    settings,   // StoreSettings: the 13 settings
    hobbs,      // StoreHobbs: the Hobbs and maintenance counters and the Hobbs code
    flightLog,  // StoreFlightRecord, EraseFlightLog: both columns of the flight log
    peak,       // StoreMaxRpm: MaxRpm
};
constexpr std::size_t MEMORY_SECTION_COUNT = 4;

// The section a store hook saves; false for a hook that stores nothing (the backlight, ...).
bool MemorySectionOf(Hook hook, MemorySection& section);
// "settings", "Hobbs", "flight log", "peak": for messages.
std::string_view MemorySectionName(MemorySection section);

// The format this program writes and the only one it reads.
constexpr uint16_t MEMORY_FORMAT_VERSION = 1;
// The whole record of that version: a 10-byte header and the four sections.
constexpr std::size_t MEMORY_BYTES = 112;

struct MemoryImage {
    uint8_t bytes[MEMORY_BYTES];  // written as they are: the record, sealed
};

// The memory that holds nothing yet: every section marked never stored.
MemoryImage EmptyMemory();

// Whether the section holds anything: a section never stored is never loaded.
bool SectionStored(const MemoryImage& image, MemorySection section);

// Why bytes are not a memory, or why a section was not taken; `none` when all is well. The fields
// after `kind` say which value was wrong where that helps the reader.
enum class MemoryFaultKind : uint8_t {
    none,
    truncated,       // value: the bytes there are; expected: MEMORY_BYTES
    tooLong,         // value: the bytes read (more than expected); expected: MEMORY_BYTES
    badMagic,        // the bytes do not start as a memory does
    unknownVersion,  // value: the version read; expected: MEMORY_FORMAT_VERSION
    wrongChecksum,   // value: the checksum stored; expected: the checksum of the bytes
    badMark,         // section; value: its mark, neither 0 (never stored) nor 1 (stored)
    outOfRange,      // section, field, entry; value outside low ... high
};

struct MemoryFault {
    MemoryFaultKind kind = MemoryFaultKind::none;
    MemorySection section = MemorySection::settings;
    std::string_view field;  // outOfRange: the state field's name
    uint8_t entry = 0;       // outOfRange: the entry of a list field, 0 for a single value
    bool secret = false;  // outOfRange: the value guards something (the Hobbs code): never show it
    uint32_t value = 0;
    uint32_t expected = 0;
    uint32_t low = 0;  // outOfRange: the field's range, from the field table
    uint32_t high = 0;
};

enum class MemoryChange : uint8_t {
    unchanged,  // the section already held exactly this: nothing to write
    changed,    // the section took new values: write the image
    refused,    // a value lies outside its field's range; the image is left as it was
};

// Takes the section's fields from State into the image and marks the section stored. A memory
// never holds a value it would refuse to load, so a value outside its field's range (a setting
// still 0 before the first "ON") is refused and named in `refusal`.
MemoryChange TakeSection(MemoryImage& image, MemorySection section, MemoryFault& refusal);

// Loads a stored section into State; a section never stored leaves State as it is. True when it
// loaded. Only the section's own fields change: no hook runs, nothing is recomputed.
bool LoadSection(const MemoryImage& image, MemorySection section);

// Checks LENGTH bytes as a memory, in the order a reader can tell the faults apart: long enough
// for the magic, the magic, the version, the length, the checksum, then every section's mark and
// every stored value against its field's range. Only bytes that pass become the image; on a
// fault the image is left as it was.
MemoryFault DecodeMemory(const uint8_t* bytes, std::size_t length, MemoryImage& image);

// CRC-32 (the polynomial of zip and PNG, reflected, 0xEDB88320) of LENGTH bytes.
uint32_t MemoryChecksum(const uint8_t* bytes, std::size_t length);

// What one store did.
enum class MemorySaved : uint8_t {
    off,        // the store is off: nothing was taken
    unchanged,  // the section already held this: nothing was written
    written,    // the section changed and the medium wrote the whole record
    refused,    // a value lies outside its field's range: nothing taken (Refusal() names it)
    failed,     // the medium could not write: the store is off from now on
};

// The memory behind the store hooks, whatever keeps it: the engine calls Saved after each store
// hook and Load where the instrument reads its memory, the same for every front end. A medium (a
// file, a page's storage, the board's RAM) derives from it, starts it with the record it read, and
// writes each changed record. After a failed write the store is off for the rest of the run: it
// never tries again.
class MemoryStore {
public:
    MemoryStore(const MemoryStore&) = delete;
    MemoryStore& operator=(const MemoryStore&) = delete;

    // After a store hook ran: takes the section from State; only a change is written.
    MemorySaved Saved(MemorySection section);
    // Loads a stored section into State (LoadSection); false while the store is off or when the
    // section was never stored, and State is left as it is then.
    bool Load(MemorySection section) const;
    // Takes a whole record another store kept, such as the board's RAM memory handed back at the
    // end of its run: written when it differs from the one held, as a store hook's change is.
    // The record is trusted as sealed; bytes from outside go through DecodeMemory first.
    MemorySaved Replace(const MemoryImage& record);

    bool On() const { return on; }
    const MemoryImage& Image() const { return image; }
    // The value of the last store that was refused.
    const MemoryFault& Refusal() const { return refusal; }
    // Saved calls while on, and the records written for them.
    uint32_t Saves() const { return saves; }
    uint32_t Writes() const { return writes; }

protected:
    MemoryStore();
    ~MemoryStore() = default;  // never deleted through the base: no deleting destructor

    // The medium read this record: the store is on from now on.
    void Start(const MemoryImage& read);
    // The medium holds nothing any more; the store stays as it was, on or off.
    void Clear();

private:
    // Writes the whole sealed record; false when the medium cannot.
    virtual bool Write(const MemoryImage& record) = 0;
    // A store was refused (Refusal() says why); the medium may tell its user.
    virtual void Refused() {}

    MemoryImage image;
    MemoryFault refusal;
    bool on = false;
    uint32_t saves = 0;
    uint32_t writes = 0;
};

// The board's memory: the record itself, in RAM for the run. Nothing to write, so nothing fails.
class RamMemory final : public MemoryStore {
public:
    RamMemory() { Start(EmptyMemory()); }
    // Starts over from the record the board was handed at its start, as a file is read.
    void StartFrom(const MemoryImage& record) { Start(record); }

private:
    bool Write(const MemoryImage&) override { return true; }
};
