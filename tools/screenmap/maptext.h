// The screen map as text: the transition list kept beside the picture, and the screens' names.
#pragma once
#include <string>
#include <vector>

#include "tools/screenmap/explorer.h"

// The registry name of a screen index, "unregistered" for a screen outside the registry.
const char* ScreenIndexName(uint8_t index);
// A header, then one line per transition: "FROM KEY -> TO", in the registry's order.
std::string TransitionList(const ScreenMap& map);
// The names of the registry's screens the exploration never reached, in the registry's order.
std::vector<std::string> UnreachedScreens(const ScreenMap& map);
