// docs/screens.md: the gallery as a table of pictures, routes and keys.
#pragma once
#include <string>
#include <vector>

#include "tools/gallery/galleryscript.h"

// The route as steps in code type, a run of one key written once with its count, and each note
// after the steps it follows: `push` · `cw` ×3 · `push` → *HOBBS METER*; `cw` ...
std::string RouteText(const std::vector<RouteStep>& route);
// The whole page, one row per script in the order given.
std::string ScreensPage(const std::vector<GalleryScript>& scripts);
