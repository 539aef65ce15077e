// Text made safe inside HTML and the HTML-like labels of the screen map's graph: the four
// characters that would end a text or start markup written as entities.
#pragma once
#include <string>
#include <string_view>

inline std::string HtmlText(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}
