// The LCD panel's hardware, driven only through its hooks: ApplyContrast latches the contrast
// setting, BacklightOn and BacklightOff switch the light. The front ends paint with its colours.
#pragma once
#include "core/hooks.h"
#include "engine/lcdcolours.h"

// A hook was called: the panel follows the ones that drive it.
void PanelHookCalled(Hook hook);

// The glass as the hooks last set it.
LcdColours LcdPanelColours();

// The panel as at program start, before any hook: the factory contrast, the backlight on.
void ResetLcdPanel();
