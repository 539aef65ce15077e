// The way back to the main menu from the screens its entries open.
#pragma once

// The DONE line of a sub-screen: the main menu with Editing 0 and Cursor on the entry that leads
// to the current screen, so that the menu shows the entry just left.
void ReturnToMainMenu();
