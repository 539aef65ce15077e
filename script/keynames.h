// The words scripts and the screen map use for the five keys, in key-code order.
#pragma once
#include <cstdint>
#include <string_view>

#include "core/screen.h"

struct NamedKey {
    std::string_view name;
    uint8_t code;
};

constexpr NamedKey KEY_NAMES[] = {
    {"push", keyPush}, {"cw", keyClockwise}, {"ccw", keyAntiClockwise},
    {"f1", keyF1},     {"f2", keyF2},
};

// The key of that name; nullptr when there is none.
constexpr const NamedKey* KeyNamed(std::string_view name) {
    for (const NamedKey& key : KEY_NAMES)
        if (key.name == name) return &key;
    return nullptr;
}
