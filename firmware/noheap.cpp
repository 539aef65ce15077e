// The board has no heap and deletes nothing; but a class with a virtual destructor (the window
// seam) carries a deleting destructor in its vtable, which would pull the C library's free, and so
// malloc, into the link. These stand in for the library's and stop the board if ever reached.
#include <cstddef>

void operator delete(void*) noexcept {
    __builtin_trap();
}

void operator delete(void*, std::size_t) noexcept {
    __builtin_trap();
}
