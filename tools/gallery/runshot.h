// Runs a gallery script in tq5-script and takes the picture where it ends.
#pragma once
#include <string>

// Runs `scriptText` with tq5-script (the program at `tq5script`) in the directory `dir`, then
// runs one more cycle, checks that the instrument shows `screen` and writes its LCD there as
// PICTURE.png at 2x, as the window paints it. tq5-script's own messages go to standard error. Its
// exit status, or -1 when it could not be run.
int RunToShot(const std::string& tq5script, std::string scriptText, const std::string& screen,
              const std::string& dir, const std::string& picture);
