// Every way a run file's text is refused, with the one line each gives: the cases the front ends'
// tests hand to the window and the run controls, the file named "run.csv".
#pragma once
#include <string>
#include <vector>

struct BadRun {
    std::string what;
    std::string text;
    std::string error;
};

std::vector<BadRun> BadRuns();

// `samples` samples of a run of pulses, padded with a comment to `bytes` when that is more.
std::string RunOfPulses(std::size_t samples, std::size_t bytes = 0);
