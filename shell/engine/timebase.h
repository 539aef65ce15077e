// The 100 ms and 500 ms timer handlers: blink phase, instrument second, idle countdown, pulse window.
#pragma once

void Timer1Timer();
void Timer2Timer();
