// What a fault of the memory's bytes means, in words, for every host front end's messages: the
// window's and tq5-script's file, the page's browser storage. Host only (std::string).
#include "engine/memoryfaulttext.h"

#include "core/fields.h"

namespace {

// 0x and eight hex digits, written by hand: the page carries no printf.
std::string Hex(uint32_t value) {
    // The digit table is indexed by a nibble's value, so each 4-bit group picks its own character.
    constexpr char DIGITS[] = "0123456789abcdef";
    std::string text = "0x";
    // Shifting from 28 down to 0 in steps of 4 takes the eight nibbles most significant first and
    // keeps leading zeros: 255 becomes 0x000000ff.
    for (int shift = 28; shift >= 0; shift -= 4) text += DIGITS[(value >> shift) & 0xF];
    return text;
}

std::string FieldText(const MemoryFault& fault) {
    std::string name(fault.field);
    const StateField* row = StateFieldNamed(fault.field);
    // Only a list field (more than one entry) gets its entry appended, as "name[2]"; a name not
    // found in the field table stays bare.
    if (row && row->entries > 1) name += "[" + std::to_string(fault.entry) + "]";
    return name;
}

}  // namespace

std::string MemoryFaultText(const MemoryFault& fault) {
    const auto number = [](uint32_t value) { return std::to_string(value); };
    switch (fault.kind) {
    case MemoryFaultKind::none:
        return "no fault";
    case MemoryFaultKind::truncated:
        return "truncated (" + number(fault.value) + " of " + number(fault.expected) + " bytes)";
    case MemoryFaultKind::tooLong:
        return "too long (" + number(fault.value) + " bytes where a memory has " +
               number(fault.expected) + ")";
    case MemoryFaultKind::badMagic:
        return "not an instrument memory (it does not start with \"TQ5M\")";
    case MemoryFaultKind::unknownVersion:
        return "unknown format version " + number(fault.value) + " (this program reads version " +
               number(fault.expected) + ")";
    case MemoryFaultKind::wrongChecksum:
        // The fault's value is the checksum stored in the bytes and expected is the one computed
        // over them.
        return "wrong checksum (stored " + Hex(fault.value) + ", computed " + Hex(fault.expected) +
               ")";
    case MemoryFaultKind::badMark:
        return "the " + std::string(MemorySectionName(fault.section)) + " section's mark is " +
               number(fault.value) + ", neither 0 (never stored) nor 1 (stored)";
    case MemoryFaultKind::outOfRange: {
        // A secret value is left out entirely, giving "X is outside 0 to 10000"; otherwise "X is
        // 10001, outside 0 to 10000".
        const std::string value = fault.secret ? "" : " " + number(fault.value) + ",";
        return "in the " + std::string(MemorySectionName(fault.section)) + " section, " +
               FieldText(fault) + " is" + value + " outside " + number(fault.low) + " to " +
               number(fault.high);
    }
    }
    // Reached only for a kind outside the listed ones, since every case above returns.
    return "unknown fault";
}
