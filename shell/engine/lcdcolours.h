// The LCD's two colours, shared by the window, the face picture and the PNG writer.
#pragma once
#include <cstdint>

constexpr uint32_t LCD_LIT_RGB = 0x000000;    // a lit pixel
constexpr uint32_t LCD_UNLIT_RGB = 0xC6CAC0;  // unlit: the light grey of the face's LCD window
