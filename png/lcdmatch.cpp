// Reading a reference picture checks, in order, the file, the PNG, the size (which gives the
// scale), the colours (which give the contrast and backlight) and then every block.
#include "png/lcdmatch.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "png/lcdpng.h"
#include "png/rgbpng.h"

namespace {

// Writes the low 24 bits as "#" and six upper-case hex digits, from bits 23 to 20 down to bits 3
// to 0, so 0xC6CAC0 gives "#C6CAC0"; any higher bits are dropped.
std::string Hex(uint32_t rgb) {
    constexpr char DIGITS[] = "0123456789ABCDEF";
    std::string text = "#";
    for (int shift = 20; shift >= 0; shift -= 4) text += DIGITS[(rgb >> shift) & 0xFu];
    return text;
}

// The scale a picture of this size was written at, or 0 for none.
int ScaleOf(const RgbPicture& picture) {
    // Integer division takes the scale from the width alone. The exact test then rejects a width
    // with a remainder, or a height that does not match that scale. A picture narrower than
    // LCD_WIDTH divides to 0 and fails the range test.
    const int scale = picture.width / LCD_WIDTH;
    const bool exact = picture.width == LCD_WIDTH * scale && picture.height == LCD_HEIGHT * scale;
    return exact && scale >= 1 && scale <= LCD_PNG_SCALE_MAX ? scale : 0;
}

// The picture's colours in the order met, three at the most: a third is already too many.
std::vector<uint32_t> FirstColours(const RgbPicture& picture) {
    // Pixels are scanned row by row, so the colours come out in reading order, the order the
    // refusal names them in.
    std::vector<uint32_t> seen;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const uint32_t colour = picture.Pixel(x, y);
            if (std::find(seen.begin(), seen.end(), colour) != seen.end()) continue;
            seen.push_back(colour);
            // Stopping at three is enough: the caller only needs to know whether there are more
            // than two, and the refusal names only three.
            if (seen.size() == 3) return seen;
        }
    return seen;
}

// The caller guarantees at least one colour, because a picture with a valid scale has at least one
// pixel. One or two colours reach this only after FindLcdColours has found no pair for them.
std::string ColourRefusal(const std::vector<uint32_t>& seen) {
    if (seen.size() > 2)
        return "more than two colours, among them " + Hex(seen[0]) + ", " + Hex(seen[1]) + " and " +
               Hex(seen[2]);
    if (seen.size() == 2)
        return "its colours " + Hex(seen[0]) + " and " + Hex(seen[1]) +
               " are not the lit and unlit colours of one contrast and backlight";
    return "its one colour " + Hex(seen[0]) +
           " is neither the lit nor the unlit colour of any contrast and backlight";
}

// Each block into its LCD pixel; false, with the refusal, at the first block in reading order
// that is not one colour.
bool ReadBlocks(const RgbPicture& picture, LcdReference& reference, std::string& why) {
    // Clearing first means only lit pixels need setting: anything not in the lit colour stays
    // dark. The colours were already matched to a pair, so every block is either lit or unlit.
    const int scale = reference.scale;
    std::memset(reference.frame, 0, LCD_BYTES);
    for (int y = 0; y < LCD_HEIGHT; ++y)
        for (int x = 0; x < LCD_WIDTH; ++x) {
            // A block is sampled at its top-left pixel and then compared whole. At scale 2, column
            // 2 and row 1 cover picture x 4 to 5 and y 2 to 3.
            const uint32_t colour = picture.Pixel(x * scale, y * scale);
            for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx)
                    if (picture.Pixel(x * scale + dx, y * scale + dy) != colour) {
                        const std::string side = std::to_string(scale);
                        why = "the " + side + " x " + side + " block of column " +
                              std::to_string(x) + ", row " + std::to_string(y) +
                              " is not one colour";
                        return false;
                    }
            if (colour == reference.colours.lit) LcdLightPixel(reference.frame, x, y);
        }
    return true;
}

// Four cases: lit on both sides, unlit on both, lit only on the LCD, or lit only in the picture.
constexpr uint32_t DiffColour(bool onLcd, bool inPicture) {
    if (onLcd == inPicture) return onLcd ? DIFF_BOTH_LIT_RGB : DIFF_BOTH_UNLIT_RGB;
    return onLcd ? DIFF_ONLY_SHOWN_RGB : DIFF_ONLY_EXPECTED_RGB;
}

}  // namespace

bool ReadLcdReference(const char* path, std::string_view name, LcdReference& reference,
                      std::string& refusal) {
    const std::string shown(name);
    RgbPicture picture;
    // Clearing errno keeps an earlier failure from being reported as this read's cause.
    errno = 0;
    const PngRead read = ReadRgbPngFile(path, picture);
    // The cause is taken at once, before the string building below can change errno. A failure
    // that set no errno reads as EIO.
    const int cause = errno != 0 ? errno : EIO;
    switch (read) {
    case PngRead::read:
        break;
    case PngRead::unreadable:
        refusal = "cannot read " + shown + ": " + std::strerror(cause);
        return false;
    case PngRead::notAFile:
        refusal = "cannot read " + shown + ": not a regular file";
        return false;
    case PngRead::notPng:
        refusal = shown + " is not a PNG picture";
        return false;
    // The picture's pixels were not decoded, but its width and height were set.
    case PngRead::tooLarge:  // its size is refused below, as any other size that is no scale
        break;
    }
    const std::string notLcd = shown + " is not an LCD picture: ";
    // Only a fully read picture gets a scale. A picture that was too large keeps scale 0 and so
    // gets the size refusal with its real dimensions.
    reference.scale = read == PngRead::read ? ScaleOf(picture) : 0;
    if (reference.scale == 0) {
        refusal = notLcd + std::to_string(picture.width) + " x " + std::to_string(picture.height) +
                  " pixels, not " + std::to_string(LCD_WIDTH) + " x " + std::to_string(LCD_HEIGHT) +
                  " times a scale from 1 to " + std::to_string(LCD_PNG_SCALE_MAX);
        return false;
    }
    const std::vector<uint32_t> seen = FirstColours(picture);
    // Three colours are refused before FindLcdColours, which is given only one or two. On success
    // it fills reference.colours, whose lit colour ReadBlocks tests against.
    if (seen.size() > 2 || !FindLcdColours(seen, reference.colours)) {
        refusal = notLcd + ColourRefusal(seen);
        return false;
    }
    std::string why;
    if (!ReadBlocks(picture, reference, why)) {
        refusal = notLcd + why;
        return false;
    }
    return true;
}

std::string LcdDiffPath(std::string_view path) {
    constexpr std::string_view ENDING = ".png";
    // Only the part after the last slash is checked, so a directory named "a.png/" does not count
    // as the ending.
    const size_t slash = path.rfind('/');
    const size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    const std::string_view fileName = path.substr(nameStart);
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    // The size must be strictly greater, so a file named just ".png" is not seen as having the
    // ending; it gives ".png-diff.png". Only ASCII A to Z are folded to lower case.
    const bool endsInPng =
        fileName.size() > ENDING.size() &&
        std::equal(ENDING.begin(), ENDING.end(), fileName.end() - ENDING.size(),
                   [&lower](char want, char have) { return want == lower(have); });
    if (!endsInPng) return std::string(path) + "-diff.png";
    const size_t stem = path.size() - ENDING.size();
    // The ending keeps its case: "x/y/ref.PNG" gives "x/y/ref-diff.PNG".
    return std::string(path.substr(0, stem)) + "-diff" + std::string(path.substr(stem));
}

bool WriteLcdDiffPng(const char* path, int scale, const uint8_t (&shown)[LCD_BYTES],
                     const uint8_t (&expected)[LCD_BYTES]) {
    // The scale is checked before the picture is sized, so nothing is allocated for a scale out of
    // range.
    if (scale < 1 || scale > LCD_PNG_SCALE_MAX) return false;
    RgbPicture picture(LCD_WIDTH * scale, LCD_HEIGHT * scale, DIFF_BOTH_UNLIT_RGB);
    for (int y = 0; y < LCD_HEIGHT; ++y)
        for (int x = 0; x < LCD_WIDTH; ++x) {
            const uint32_t colour =
                DiffColour(LcdPixelLit(shown, x, y), LcdPixelLit(expected, x, y));
            if (colour == DIFF_BOTH_UNLIT_RGB) continue;  // the background, already painted
            for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx)
                    picture.SetPixel(x * scale + dx, y * scale + dy, colour);
        }
    return WriteRgbPng(path, picture);
}
