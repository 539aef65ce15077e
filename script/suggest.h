// A word typed in the wrong case: the name it was meant to be, for the message that refuses it.
#pragma once
#include <span>
#include <string>
#include <string_view>

// " (did you mean Rpm?)" when `word` is one of `names` but for the case of its letters (the first
// such name), otherwise "".
std::string CaseHint(std::string_view word, std::span<const std::string_view> names);
