// Where the window finds the runs that come with the simulator: installed beside the program (for
// PREFIX/bin/tq5 in PREFIX/share/tq5/runs), or, run from its build directory, in the source tree.
#pragma once
#include <QString>

#include "engine/bundledruns.h"

// The first of the two folders that exists; the installed one when neither does, so that a
// missing run is named where it should have been.
QString BundledRunsFolder();
QString BundledRunPath(const BundledRun& run);
