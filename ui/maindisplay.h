// The main RPM display: top line with flight and Hobbs times, big readout, bar graph.
#pragma once

void DrawMainDisplay();
// The two bar graphs, called only by DrawMainDisplay.
void DrawRpmBar();
void DrawPercentBar();
