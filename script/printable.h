// Text from a script or the command line, made safe to show in a message on a terminal.
#pragma once
#include <string>
#include <string_view>

// The bytes as they print: letters, digits, punctuation and other visible UTF-8 characters stay;
// a control code, a character that shows as nothing or as a plain space (a non-breaking space,
// a zero-width or direction mark, ...), a byte of invalid UTF-8 and the backslash itself become
// escapes such as \xc2\xa0 and \\, so the reader sees what was there and no control sequence
// reaches the terminal.
std::string Printable(std::string_view bytes);

// Printable(bytes) in single quotes: 'my run.png'.
std::string Quoted(std::string_view bytes);
