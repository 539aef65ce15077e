// The recorded runs that come with the simulator (runs/): the one list the window offers, the
// page's build writes into the site, and the install puts into share/tq5/runs. Each is the file
// NAME.csv in that folder.
#pragma once
#include <string_view>

struct BundledRun {
    const char* name;   // the file's name without ".csv"; the page's ?run=
    const char* title;  // as the lists show it
};

constexpr BundledRun BUNDLED_RUNS[] = {
    {"training-flight", "Training flight"},
    {"circuit", "Circuit"},
    {"ground-run", "Ground run"},
};

constexpr std::string_view RUN_FILE_EXTENSION = ".csv";

// The bundled run of that name, or nullptr.
constexpr const BundledRun* BundledRunNamed(std::string_view name) {
    for (const BundledRun& run : BUNDLED_RUNS)
        if (name == run.name) return &run;
    return nullptr;
}
