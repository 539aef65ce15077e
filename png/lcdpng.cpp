// LCD pictures as PNG files: the display memory painted block by block into an RGB picture, and
// read back block by block.
#include "png/lcdpng.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "png/rgbpng.h"
#include "ui/editors.h"

namespace {

// Any scale below 1 is refused whatever the size. Otherwise the size must be the LCD times the
// scale exactly, for example "230 x 128 pixels, not the LCD at 2x".
bool ReadPicture(const char* path, int scale, RgbPicture& picture, std::string& why) {
    if (!ReadRgbPng(path, picture, why)) return false;
    if (scale < 1 || picture.width != LCD_WIDTH * scale || picture.height != LCD_HEIGHT * scale) {
        why = std::to_string(picture.width) + " x " + std::to_string(picture.height) +
              " pixels, not the LCD at " + std::to_string(scale) + "x";
        return false;
    }
    return true;
}

// Every block one colour; `seen` collects the colours, in order of their first block.
bool WholeBlocks(const RgbPicture& picture, int scale, std::vector<uint32_t>& seen,
                 std::string& why) {
    for (int y = 0; y < LCD_HEIGHT; ++y)
        for (int x = 0; x < LCD_WIDTH; ++x) {
            // The block's top-left pixel sets its colour. The `whole` flag ends both inner loops
            // at the first pixel that differs, and that block's LCD coordinates go into the
            // message.
            const uint32_t colour = picture.Pixel(x * scale, y * scale);
            bool whole = true;
            for (int dy = 0; whole && dy < scale; ++dy)
                for (int dx = 0; whole && dx < scale; ++dx)
                    whole = picture.Pixel(x * scale + dx, y * scale + dy) == colour;
            if (!whole) {
                why = "LCD pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                      ") is not wholly lit or unlit";
                return false;
            }
            // Duplicates are skipped, so `seen` holds one entry for each distinct block colour. It
            // is not capped here; the callers check its size.
            if (std::find(seen.begin(), seen.end(), colour) == seen.end()) seen.push_back(colour);
        }
    return true;
}

// WholeBlocks must have passed first, because only each block's top-left pixel is read. Any colour
// other than lit leaves the pixel cleared.
void Decode(const RgbPicture& picture, int scale, LcdColours colours,
            uint8_t (&buffer)[LCD_BYTES]) {
    std::memset(buffer, 0, LCD_BYTES);
    for (int y = 0; y < LCD_HEIGHT; ++y)
        for (int x = 0; x < LCD_WIDTH; ++x)
            if (picture.Pixel(x * scale, y * scale) == colours.lit) LcdLightPixel(buffer, x, y);
}

// Every pair of colours the panel can show, the factory's first.
std::vector<LcdColours> AllLcdColours() {
    // The default pair comes first, then every contrast with the backlight on, then every contrast
    // with it off: 1 + 2 × (CONTRAST_MAX + 1) pairs.
    std::vector<LcdColours> all{LcdColours{}};
    for (const bool backlight : {true, false})
        for (int contrast = 0; contrast <= CONTRAST_MAX; ++contrast)
            all.push_back(LcdColoursFor(static_cast<uint8_t>(contrast), backlight));
    return all;
}

}  // namespace

bool WriteLcdPng(const char* path, int scale, const uint8_t (&buffer)[LCD_BYTES],
                 LcdColours colours) {
    if (scale < 1) return false;
    // Filling with the unlit colour first means only lit pixels are painted. Screen pixel x maps
    // to LCD column x / scale, so at scale 3, x 7 falls in column 2.
    RgbPicture picture(LCD_WIDTH * scale, LCD_HEIGHT * scale, colours.unlit);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (LcdPixelLit(buffer, x / scale, y / scale)) picture.SetPixel(x, y, colours.lit);
    return WriteRgbPng(path, picture);
}

bool ReadLcdPng(const char* path, int scale, uint8_t (&buffer)[LCD_BYTES], std::string& why,
                LcdColours colours) {
    RgbPicture picture;
    std::vector<uint32_t> seen;
    if (!ReadPicture(path, scale, picture, why) || !WholeBlocks(picture, scale, seen, why))
        return false;
    // Each colour found must be one of the two given. A wholly lit or wholly blank picture passes.
    for (const uint32_t colour : seen)
        if (colour != colours.lit && colour != colours.unlit) {
            why = "a colour that is neither lit nor unlit";
            return false;
        }
    Decode(picture, scale, colours, buffer);
    return true;
}

bool ReadLcdPng(const char* path, int scale, uint8_t (&buffer)[LCD_BYTES], std::string& why) {
    RgbPicture picture;
    std::vector<uint32_t> seen;
    if (!ReadPicture(path, scale, picture, why) || !WholeBlocks(picture, scale, seen, why))
        return false;
    LcdColours colours;
    // More than two colours cannot be one pair, so they are refused before the search. The search
    // result decides which colour counts as lit.
    if (seen.size() > 2 || !FindLcdColours(seen, colours)) {
        why = "its colours are not the lit and unlit colours of one contrast and backlight";
        return false;
    }
    Decode(picture, scale, colours, buffer);
    return true;
}

bool FindLcdColours(const std::vector<uint32_t>& seen, LcdColours& found) {
    const std::vector<LcdColours> all = AllLcdColours();
    // Pass one lets a one-colour picture match only a pair whose unlit colour it is, so it reads
    // as blank. Pass two accepts any pair containing that colour, so it reads as wholly lit.
    // Two-colour pictures meet the same test in both passes.
    for (const bool blankReadsUnlit : {true, false})
        for (const LcdColours& c : all) {
            const bool covers = std::all_of(seen.begin(), seen.end(), [&c](uint32_t colour) {
                return colour == c.lit || colour == c.unlit;
            });
            // An empty `seen` is covered by every pair and is not size 1, so it takes the first
            // pair, the default one.
            if (!covers || (blankReadsUnlit && seen.size() == 1 && seen[0] != c.unlit)) continue;
            found = c;
            return true;
        }
    return false;
}
