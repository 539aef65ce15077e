// contactsheet: writes every glyph and icon enlarged, and LCD renders of sample texts, as PNGs.
// Usage: contactsheet CONTACT_SHEET.png TEXT_SAMPLES.png
#include <cstdio>

#include "tools/contactsheet/sheets.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: contactsheet CONTACT_SHEET.png TEXT_SAMPLES.png\n");
        return 2;
    }
    if (!WriteContactSheet(argv[1])) {
        std::fprintf(stderr, "contactsheet: cannot write %s\n", argv[1]);
        return 1;
    }
    if (!WriteTextSamples(argv[2])) {
        std::fprintf(stderr, "contactsheet: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
