// Letters compared without their case, in ASCII only: every name the script knows is ASCII, and a
// byte outside it must match itself.
#include "script/suggest.h"

#include <algorithm>

namespace {

constexpr char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameButCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return Lower(x) == Lower(y); });
}

}  // namespace

std::string CaseHint(std::string_view word, std::span<const std::string_view> names) {
    for (std::string_view name : names)
        if (SameButCase(word, name)) return " (did you mean " + std::string(name) + "?)";
    return {};
}
