// A greedy delta debugging: every candidate that still fails is kept at once and cut at its own
// failure, so later trials run shorter sequences.
#include "randomuse/shrink.h"

#include <algorithm>

#include "script/numbers.h"

namespace {

// Runs of up to this many events are tried at every position, not only at multiples of their
// length: a key and the cycle that takes it, or a detour into a menu and out, are such runs.
constexpr std::size_t SLIDING_CHUNK = 8;

class Shrinker {
public:
    Shrinker(std::vector<std::string> events, const Trial& trial, std::size_t maxTrials)
        : events(std::move(events)), trial(trial), trialsLeft(maxTrials) {}

    std::vector<std::string> Run() {
        const std::size_t end = trial(events);
        if (end == 0) return events;  // nothing to shrink: it does not fail
        events.resize(end);
        bool changed = true;
        while (changed && trialsLeft > 0) {
            changed = false;
            for (std::size_t chunk = events.size() / 2; chunk >= 1; chunk /= 2)
                changed |= RemoveChunks(chunk);
            changed |= ShortenWaits();
        }
        return events;
    }

private:
    // Keeps `candidate` when it still fails, cut at its failure.
    bool Keep(std::vector<std::string> candidate) {
        if (trialsLeft == 0) return false;
        --trialsLeft;
        const std::size_t end = trial(candidate);
        if (end == 0) return false;
        candidate.resize(end);
        events = std::move(candidate);
        return true;
    }

    bool RemoveChunks(std::size_t chunk) {
        bool changed = false;
        for (std::size_t start = 0; start < events.size() && events.size() > 1;) {
            std::vector<std::string> candidate(events.begin(), events.begin() + start);
            const std::size_t after = std::min(events.size(), start + chunk);
            candidate.insert(candidate.end(), events.begin() + after, events.end());
            if (Keep(std::move(candidate)))
                changed = true;
            else
                start += chunk <= SLIDING_CHUNK ? 1 : chunk;
        }
        return changed;
    }

    // A wait of n steps tried as n/2, n/4 ... 1 step, written in milliseconds.
    bool ShortenWaits() {
        bool changed = false;
        for (std::size_t i = 0; i < events.size(); ++i) {
            if (events[i].rfind("wait ", 0) != 0) continue;
            const Duration duration = ParseDuration(std::string_view(events[i]).substr(5));
            if (duration.error) continue;
            for (uint64_t steps = duration.steps / 2; steps >= 1 && i < events.size(); steps /= 2) {
                std::vector<std::string> candidate = events;
                candidate[i] = "wait " + std::to_string(steps * 100) + "ms";
                if (!Keep(std::move(candidate))) break;
                changed = true;
            }
        }
        return changed;
    }

    std::vector<std::string> events;
    const Trial& trial;
    std::size_t trialsLeft;
};

}  // namespace

std::vector<std::string> Shrink(std::vector<std::string> events, const Trial& trial,
                                std::size_t maxTrials) {
    return Shrinker(std::move(events), trial, maxTrials).Run();
}
