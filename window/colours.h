// The window's colours: the two lamp colours, and fixed greys in place of a desktop colour scheme.
#pragma once
#include <QColor>

#include "engine/lcdcolours.h"

constexpr QRgb clRed = 0xFFFF0000;
constexpr QRgb clMaroon = 0xFF800000;
// The LCD's colours at the factory contrast with the backlight on (LcdColoursFor gives the others).
constexpr QRgb clBlack = 0xFF000000 | LCD_LIT_RGB;
// The unlit LCD background: the same grey as the face picture's LCD window.
constexpr QRgb clInactiveBorder = 0xFF000000 | LCD_UNLIT_RGB;
// Panel1's colour, and the LCD picture's colour where it is never painted.
constexpr QRgb clScrollBar = 0xFFC8C8C8;
