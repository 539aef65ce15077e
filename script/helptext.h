// The layout of the help text: words and items wrapped before column 80.
#pragma once
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

// Prints `text`, whose words are separated by single spaces, on from `column` (where the line
// already stands); every further line starts at `indent`. Ends the last line.
void PrintWrapped(std::FILE* out, std::string_view text, std::size_t column, std::size_t indent);
// Prints each item after two spaces, as many to a line as fit; an item is never split.
void PrintItems(std::FILE* out, std::span<const std::string> items);
