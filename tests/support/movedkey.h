// A saved session's script with one `key` line moved one 100 ms step earlier or later: the
// hidden-fault check that shows whether playback notices a key at the wrong time.
#pragma once
#include <optional>
#include <string>
#include <vector>

// The script's lines.
std::vector<std::string> ScriptLines(const std::string& text);
std::string ScriptText(const std::vector<std::string>& lines);

// The lines with the key line at `index`, and the cycles that follow it, moved `steps` (-1 or +1)
// steps: into the `wait` before it, or out of the `wait` after it. Nothing when no wait lies
// there (the splash's frames, "ON" or "OFF" in between, or the script's end).
std::optional<std::vector<std::string>> MovedKey(const std::vector<std::string>& lines,
                                                 std::size_t index, int steps);
