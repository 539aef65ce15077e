// The memory's record, byte by byte: the header, the four sections and their fields in a fixed
// order, every number little-endian at its own width, written and read one byte at a time so that
// neither the compiler's padding nor the processor's byte order reaches the format.
#include "engine/memory.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "core/fields.h"
#include "core/state.h"

namespace {

constexpr uint8_t MAGIC[] = {'T', 'Q', '5', 'M'};
constexpr std::size_t VERSION_AT = 4;
constexpr std::size_t CHECKSUM_AT = 6;
constexpr std::size_t HEADER_BYTES = 10;

// Each section starts with its mark.
constexpr uint8_t MARK_NEVER_STORED = 0;
constexpr uint8_t MARK_STORED = 1;

// Whether a message may show a field's value.
enum class Shown : uint8_t { value, withheld };

// A field as the format writes it. The widths are the format's own, not taken from the record:
// the file must not change shape silently when the record does. Each is checked against the
// record's member when this compiles, so a member that grows or shrinks stops the build until
// the format gets a new version.
struct FormatField {
    std::string_view name;  // the state field, as the field table names it
    uint8_t bytes;          // of each entry: 1 or 4
    uint8_t entries;
    Shown shown;
};

// Not constexpr: reaching it in a constant expression stops the compile. Never reached at run
// time, since the format table is built only at compile time.
[[noreturn]] inline void MemberWidthDiffersFromTheFormat() {
    __builtin_trap();
}

consteval FormatField Checked(std::string_view name, std::size_t memberBytes, uint8_t bytes,
                              uint8_t entries, Shown shown) {
    if (memberBytes != std::size_t{bytes} * entries) MemberWidthDiffersFromTheFormat();
    return {name, bytes, entries, shown};
}

// clang-format off
#define FORMAT_FIELD(member, bytes, entries, shown) \
    Checked(#member, sizeof(InstrumentState::member), bytes, entries, shown)
// clang-format on

constexpr FormatField SETTINGS[] = {
    FORMAT_FIELD(HourFractionDecimal, 1, 1, Shown::value),
    FORMAT_FIELD(HobbsRpm, 4, 1, Shown::value),
    FORMAT_FIELD(FlightAutoDetect, 1, 1, Shown::value),
    FORMAT_FIELD(TakeoffRpm, 4, 1, Shown::value),
    FORMAT_FIELD(DisplayPercent, 1, 1, Shown::value),
    FORMAT_FIELD(ScaleRpm, 4, 1, Shown::value),
    FORMAT_FIELD(AlarmRpm, 4, 1, Shown::value),
    FORMAT_FIELD(AlarmEnabled, 1, 1, Shown::value),
    FORMAT_FIELD(PulsesPerRev100, 4, 1, Shown::value),
    FORMAT_FIELD(PeriodMode, 1, 1, Shown::value),
    FORMAT_FIELD(FullScaleRpm, 4, 1, Shown::value),
    FORMAT_FIELD(Contrast, 1, 1, Shown::value),
    FORMAT_FIELD(Backlight, 1, 1, Shown::value),
};
// The code guards the Hobbs time: a message about it never shows the number.
// clang-format off
constexpr FormatField HOBBS[] = {
    FORMAT_FIELD(HobbsSeconds, 1, 1, Shown::value),
    FORMAT_FIELD(HobbsMinutes, 1, 1, Shown::value),
    FORMAT_FIELD(HobbsHours, 4, 1, Shown::value),
    FORMAT_FIELD(MaintMinutes, 1, 1, Shown::value),
    FORMAT_FIELD(MaintHours, 4, 1, Shown::value),
    FORMAT_FIELD(HobbsCode, 4, 1, Shown::withheld),
};
// clang-format on
constexpr FormatField FLIGHT_LOG[] = {
    FORMAT_FIELD(FlightLogHours, 1, FLIGHT_LOG_ENTRIES, Shown::value),
    FORMAT_FIELD(FlightLogMinutes, 1, FLIGHT_LOG_ENTRIES, Shown::value),
};
constexpr FormatField PEAK[] = {
    FORMAT_FIELD(MaxRpm, 4, 1, Shown::value),
};

#undef FORMAT_FIELD

struct FormatSection {
    std::span<const FormatField> fields;
    std::size_t at;     // of the mark, in the record
    std::size_t bytes;  // the mark and the fields
};

constexpr std::size_t BytesOf(std::span<const FormatField> fields) {
    std::size_t bytes = 1;  // the mark
    for (const FormatField& field : fields) bytes += std::size_t{field.bytes} * field.entries;
    return bytes;
}

// In MemorySection's order, one after the other behind the header.
constexpr std::span<const FormatField> SECTION_FIELDS[] = {SETTINGS, HOBBS, FLIGHT_LOG, PEAK};
static_assert(std::size(SECTION_FIELDS) == MEMORY_SECTION_COUNT);

constexpr FormatSection Section(std::size_t index) {
    std::size_t at = HEADER_BYTES;
    for (std::size_t i = 0; i < index; ++i) at += BytesOf(SECTION_FIELDS[i]);
    return {SECTION_FIELDS[index], at, BytesOf(SECTION_FIELDS[index])};
}

constexpr FormatSection SECTIONS[] = {Section(0), Section(1), Section(2), Section(3)};
static_assert(SECTIONS[3].at + SECTIONS[3].bytes == MEMORY_BYTES,
              "MEMORY_BYTES is the header and the four sections");

constexpr std::size_t LargestSection() {
    std::size_t largest = 0;
    for (const FormatSection& section : SECTIONS)
        if (section.bytes > largest) largest = section.bytes;
    return largest;
}

const FormatSection* SectionFormat(MemorySection section) {
    const auto index = static_cast<std::size_t>(section);
    return index < MEMORY_SECTION_COUNT ? &SECTIONS[index] : nullptr;
}

uint32_t GetLittleEndian(const uint8_t* bytes, std::size_t width) {
    uint32_t value = 0;
    for (std::size_t i = width; i-- > 0;) value = (value << 8) | bytes[i];
    return value;
}

void PutLittleEndian(uint8_t* bytes, std::size_t width, uint32_t value) {
    for (std::size_t i = 0; i < width; ++i) bytes[i] = static_cast<uint8_t>(value >> (8 * i));
}

// A value the field holds while the instrument runs: within its span, or one of its two ends; 0
// outside them only where the field may hold 0 at any time. Settings are stored only after
// power-on has written them, so their program-start 0 is not one of them.
bool Holds(const FieldRange& range, uint32_t value) {
    if (value == 0 && range.zero == FieldZero::allowed) return true;
    switch (range.values) {
    case FieldValues::span:
        return value >= range.low && value <= range.high;
    case FieldValues::ends:
        return value == range.low || value == range.high;
    case FieldValues::cursorLines:
    case FieldValues::screen:
        return false;  // never part of the memory
    }
    return false;
}

MemoryFault OutOfRange(MemorySection section, const FormatField& field, const StateField& row,
                       std::size_t entry, uint32_t value) {
    MemoryFault fault;
    fault.kind = MemoryFaultKind::outOfRange;
    fault.section = section;
    fault.field = field.name;
    fault.entry = static_cast<uint8_t>(entry);
    fault.secret = field.shown == Shown::withheld;
    fault.value = value;
    fault.low = row.range.low;
    fault.high = row.range.high;
    return fault;
}

// Calls visit(field, row, entry, bytes) for every entry of the section's fields, `bytes` pointing
// at the entry within SECTION (which starts at the mark); stops at the first visit that returns
// false and returns false then. A field the table lacks stops it too.
template <class Byte, class Visit>
bool EachEntry(const FormatSection& format, Byte* section, Visit visit) {
    std::size_t at = 1;
    for (const FormatField& field : format.fields) {
        const StateField* row = StateFieldNamed(field.name);
        if (!row) return false;
        for (std::size_t entry = 0; entry < field.entries; ++entry, at += field.bytes)
            if (!visit(field, *row, entry, section + at)) return false;
    }
    return true;
}

void Seal(MemoryImage& image) {
    std::memcpy(image.bytes, MAGIC, sizeof MAGIC);
    PutLittleEndian(image.bytes + VERSION_AT, 2, MEMORY_FORMAT_VERSION);
    PutLittleEndian(image.bytes + CHECKSUM_AT, 4,
                    MemoryChecksum(image.bytes + HEADER_BYTES, MEMORY_BYTES - HEADER_BYTES));
}

MemoryFault Fault(MemoryFaultKind kind, uint32_t value = 0, uint32_t expected = 0) {
    MemoryFault fault;
    fault.kind = kind;
    fault.value = value;
    fault.expected = expected;
    return fault;
}

// Every section's mark, and every value of a stored section within its field's range.
MemoryFault CheckSections(const uint8_t* bytes) {
    for (std::size_t index = 0; index < MEMORY_SECTION_COUNT; ++index) {
        const auto section = static_cast<MemorySection>(index);
        const FormatSection& format = SECTIONS[index];
        const uint8_t* start = bytes + format.at;
        const uint8_t mark = start[0];
        if (mark == MARK_NEVER_STORED) continue;
        if (mark != MARK_STORED) {
            MemoryFault fault = Fault(MemoryFaultKind::badMark, mark);
            fault.section = section;
            return fault;
        }
        MemoryFault fault;
        EachEntry(format, start,
                  [&](const FormatField& field, const StateField& row, std::size_t entry,
                      const uint8_t* at) {
                      const uint32_t value = GetLittleEndian(at, field.bytes);
                      if (Holds(row.range, value)) return true;
                      fault = OutOfRange(section, field, row, entry, value);
                      return false;
                  });
        if (fault.kind != MemoryFaultKind::none) return fault;
    }
    return {};
}

}  // namespace

bool MemorySectionOf(Hook hook, MemorySection& section) {
    switch (hook) {
    case Hook::StoreSettings:
        section = MemorySection::settings;
        return true;
    case Hook::StoreHobbs:
        section = MemorySection::hobbs;
        return true;
    case Hook::StoreFlightRecord:
    case Hook::EraseFlightLog:
        section = MemorySection::flightLog;
        return true;
    case Hook::StoreMaxRpm:
        section = MemorySection::peak;
        return true;
    default:
        return false;
    }
}

std::string_view MemorySectionName(MemorySection section) {
    constexpr std::string_view NAMES[] = {"settings", "Hobbs", "flight log", "peak"};
    const auto index = static_cast<std::size_t>(section);
    return index < MEMORY_SECTION_COUNT ? NAMES[index] : "unknown";
}

MemoryImage EmptyMemory() {
    MemoryImage image{};
    Seal(image);
    return image;
}

bool SectionStored(const MemoryImage& image, MemorySection section) {
    const FormatSection* format = SectionFormat(section);
    return format && image.bytes[format->at] == MARK_STORED;
}

MemoryChange TakeSection(MemoryImage& image, MemorySection section, MemoryFault& refusal) {
    refusal = {};
    const FormatSection* format = SectionFormat(section);
    if (!format) return MemoryChange::unchanged;
    uint8_t taken[LargestSection()] = {MARK_STORED};
    const bool inRange = EachEntry(
        *format, taken,
        [&](const FormatField& field, const StateField& row, std::size_t entry, uint8_t* at) {
            const uint32_t value = FieldEntry(row, entry);
            if (!Holds(row.range, value)) {
                refusal = OutOfRange(section, field, row, entry, value);
                return false;
            }
            PutLittleEndian(at, field.bytes, value);
            return true;
        });
    if (!inRange) return MemoryChange::refused;
    uint8_t* stored = image.bytes + format->at;
    if (std::memcmp(stored, taken, format->bytes) == 0) return MemoryChange::unchanged;
    std::memcpy(stored, taken, format->bytes);
    Seal(image);
    return MemoryChange::changed;
}

bool LoadSection(const MemoryImage& image, MemorySection section) {
    if (!SectionStored(image, section)) return false;
    const FormatSection& format = *SectionFormat(section);
    return EachEntry(
        format, image.bytes + format.at,
        [](const FormatField& field, const StateField& row, std::size_t entry, const uint8_t* at) {
            SetFieldEntry(row, entry, GetLittleEndian(at, field.bytes));
            return true;
        });
}

MemoryFault DecodeMemory(const uint8_t* bytes, std::size_t length, MemoryImage& image) {
    const auto bytesThere = static_cast<uint32_t>(std::min<std::size_t>(length, UINT32_MAX));
    if (length < sizeof MAGIC) return Fault(MemoryFaultKind::truncated, bytesThere, MEMORY_BYTES);
    if (std::memcmp(bytes, MAGIC, sizeof MAGIC) != 0) return Fault(MemoryFaultKind::badMagic);
    if (length < VERSION_AT + 2) return Fault(MemoryFaultKind::truncated, bytesThere, MEMORY_BYTES);
    const uint32_t version = GetLittleEndian(bytes + VERSION_AT, 2);
    if (version != MEMORY_FORMAT_VERSION)
        return Fault(MemoryFaultKind::unknownVersion, version, MEMORY_FORMAT_VERSION);
    if (length < MEMORY_BYTES) return Fault(MemoryFaultKind::truncated, bytesThere, MEMORY_BYTES);
    if (length > MEMORY_BYTES) return Fault(MemoryFaultKind::tooLong, bytesThere, MEMORY_BYTES);
    const uint32_t stored = GetLittleEndian(bytes + CHECKSUM_AT, 4);
    const uint32_t computed = MemoryChecksum(bytes + HEADER_BYTES, MEMORY_BYTES - HEADER_BYTES);
    if (stored != computed) return Fault(MemoryFaultKind::wrongChecksum, stored, computed);
    const MemoryFault fault = CheckSections(bytes);
    if (fault.kind != MemoryFaultKind::none) return fault;
    std::memcpy(image.bytes, bytes, MEMORY_BYTES);
    return {};
}

// Bit by bit rather than from a 1 KiB table: the record is 102 bytes and is checked only when it
// is read or changed, and the board's flash is better spent elsewhere.
uint32_t MemoryChecksum(const uint8_t* bytes, std::size_t length) {
    uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < length; ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

MemoryStore::MemoryStore() : image(EmptyMemory()) {}

void MemoryStore::Start(const MemoryImage& read) {
    image = read;
    on = true;
}

void MemoryStore::Clear() {
    image = EmptyMemory();
}

MemorySaved MemoryStore::Saved(MemorySection section) {
    if (!on) return MemorySaved::off;
    ++saves;
    MemoryFault why;
    switch (TakeSection(image, section, why)) {
    case MemoryChange::unchanged:
        return MemorySaved::unchanged;
    case MemoryChange::refused:
        refusal = why;
        Refused();
        return MemorySaved::refused;
    case MemoryChange::changed:
        break;
    }
    if (!Write(image)) {
        on = false;
        return MemorySaved::failed;
    }
    ++writes;
    return MemorySaved::written;
}

MemorySaved MemoryStore::Replace(const MemoryImage& record) {
    if (!on) return MemorySaved::off;
    if (std::memcmp(image.bytes, record.bytes, MEMORY_BYTES) == 0) return MemorySaved::unchanged;
    image = record;
    if (!Write(image)) {
        on = false;
        return MemorySaved::failed;
    }
    ++writes;
    return MemorySaved::written;
}

bool MemoryStore::Load(MemorySection section) const {
    return on && LoadSection(image, section);
}
