// contactsheet: every glyph and icon enlarged and at LCD size, and sample texts, in one PNG.
// Usage: contactsheet CONTACT_SHEET.png
#include <cstdio>

#include "tools/contactsheet/sheets.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: contactsheet CONTACT_SHEET.png\n");
        return 2;
    }
    if (!WriteContactSheet(argv[1])) {
        std::fprintf(stderr, "contactsheet: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
