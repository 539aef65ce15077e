// Shrinking a sequence of events that breaks a rule to a short one that still breaks it.
#pragma once
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

// Runs a candidate: the number of its events up to the one where the same rule broke, or 0 when
// it did not break.
using Trial = std::function<std::size_t(std::span<const std::string> events)>;

// Cuts the events after the failure, then removes ever smaller runs of events (halves, quarters
// ... single events; the short ones at every position) for as long as the rest still fails, and
// shortens each wait that can be shorter; at most `maxTrials` runs. A sequence that does not fail
// comes back as it is.
std::vector<std::string> Shrink(std::vector<std::string> events, const Trial& trial,
                                std::size_t maxTrials = 20000);
