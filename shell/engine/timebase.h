// Timer handlers: blink, instrument second and idle countdown (100 ms), pulse window (500 ms).
#pragma once

void Timer1Timer();
void Timer2Timer();
