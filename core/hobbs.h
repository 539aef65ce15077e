// The Hobbs meter and the maintenance countdown, advanced once per instrument second.
#pragma once

void AdvanceHobbsClock();
