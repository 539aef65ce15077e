// The page's instrument, for the page's other parts (its memory, its session): the runner and the
// run deck page.cpp made at program start.
#pragma once
#include "engine/liverunner.h"
#include "engine/rundeck.h"

LiveRunner& PageLive();
RunDeck& PageDeck();
// The memory is in use (pagememory.cpp): a session saved then would not play back the same.
bool PageMemoryInUse();
