// The shared fixture of the memory's tests: the instrument as after "ON", and the fields each
// store saves, set to the ends of their ranges and read back.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/memory.h"

// The state fields a section holds, in the record's order: what each store hook saves.
std::span<const std::string_view> MemorySectionFields(MemorySection section);

constexpr MemorySection ALL_MEMORY_SECTIONS[] = {MemorySection::settings, MemorySection::hobbs,
                                                 MemorySection::flightLog, MemorySection::peak};

// Which end of each field's range to set.
enum class RangeEnd : uint8_t { low, high };

class MemoryTest : public ::testing::Test {
protected:
    // Program start, then power-on: every field within its range.
    void SetUp() override;

    // Every entry of every field of the section to that end of its field's range.
    static void SetSectionTo(MemorySection section, RangeEnd end);
    // Every entry of every field of the section, in order.
    static std::vector<uint32_t> SectionValues(MemorySection section);
    // Every entry of every field of the section with all its bits set, which only an empty
    // flight log entry holds: shows what a load wrote and what it left.
    static void Scramble(MemorySection section);
};
