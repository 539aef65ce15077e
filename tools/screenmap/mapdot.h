// The screen map as a picture, drawn by Graphviz's dot.
#pragma once
#include <string>

#include "tools/screenmap/explorer.h"

// The graph in dot's language: each screen as its LCD thumbnail (THUMBNAILS/NAME.png) over its
// name, an arrow from screen to screen labelled with the keys that take it; keys that stay on a
// screen are left out. Registry screens that were not reached stand apart, named in red.
std::string MapGraph(const ScreenMap& map, const std::string& thumbnails);

// Writes the thumbnails and the graph into a temporary directory and has dot draw the picture;
// false, with the reason in `why`, when any of it fails.
bool DrawScreenMap(const ScreenMap& map, const char* picturePath, std::string& why);
