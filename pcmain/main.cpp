// Program start. The window is not built yet.
#include <cstdio>
int main() {
    std::fprintf(stderr, "tq5: the simulator window is not built yet\n");
    return 1;
}
