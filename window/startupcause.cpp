// Qt's own fatal message ends in "Reinstalling the application may fix this problem", which is
// the wrong advice when the display is merely out of reach; the messages before it say why.
#include "window/startupcause.h"

namespace {

// compare takes at most prefix.size() characters from text, so a text shorter than the prefix
// never matches.
bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// The text between the first pair of double quotes.
std::string Quoted(const std::string& text) {
    // If there is no opening quote, close stays npos. The result is empty both then and when the
    // quote is never closed. For a line holding "xcb" between quotes, the result is xcb.
    const std::size_t open = text.find('"');
    const std::size_t close = open == std::string::npos ? open : text.find('"', open + 1);
    if (close == std::string::npos) return {};
    return text.substr(open + 1, close - open - 1);
}

// Without a newline, find gives npos, and substr keeps the whole text.
std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

// "minimal, offscreen, xcb" out of Qt's "Available platform plugins are: minimal, ... xcb."
std::string AvailablePlatforms(const std::string& fatal) {
    const std::string lead = "Available platform plugins are: ";
    const std::size_t at = fatal.find(lead);
    if (at == std::string::npos) return {};
    // Only the rest of that first line counts, with trailing dots and spaces dropped, so "minimal,
    // xcb. " becomes "minimal, xcb".
    std::string list = FirstLine(fatal.substr(at + lead.size()));
    while (!list.empty() && (list.back() == '.' || list.back() == ' ')) list.pop_back();
    return list;
}

}  // namespace

// Only each message's first line is kept. A later unreachable display or missing platform replaces
// an earlier one. Of the other plugin messages, only the first is kept, and the general "Could not
// load" line is skipped so that a more specific message can be kept.
void StartupCause::Note(const std::string& category, const std::string& message) {
    const std::string line = FirstLine(message);
    if (category == "qt.qpa.xcb" && StartsWith(line, "could not connect to display")) {
        const std::string prefix = "could not connect to display";
        // The + 1 skips the space after the prefix, so "could not connect to display :1" gives
        // ":1". The prefix alone gives "(unnamed)".
        unreachableDisplay_ = line.size() > prefix.size() ? line.substr(prefix.size() + 1) : "";
        if (unreachableDisplay_.empty()) unreachableDisplay_ = "(unnamed)";
    } else if (category == "qt.qpa.plugin" &&
               StartsWith(line, "Could not find the Qt platform plugin")) {
        missingPlatform_ = Quoted(line);
    } else if (category == "qt.qpa.plugin" && pluginProblem_.empty() &&
               !StartsWith(line, "Could not load the Qt platform plugin")) {
        pluginProblem_ = line;
    }
}

// One cause is chosen in a fixed order: the unreachable display, then the missing platform, then
// another plugin problem, and last Qt's fatal text.
std::string StartupCause::Line(const char* display, const std::string& fatal) const {
    if (!unreachableDisplay_.empty())
        return "tq5: the X display " + unreachableDisplay_ +
               " cannot be reached (no X server answers there, or it does not let this user in)";
    if (!missingPlatform_.empty()) {
        std::string line = "tq5: there is no Qt platform \"" + missingPlatform_ + "\"";
        const std::string available = AvailablePlatforms(fatal);
        if (!available.empty()) line += " (available: " + available + ")";
        return line + "; check QT_QPA_PLATFORM";
    }
    if (!pluginProblem_.empty())
        return "tq5: the Qt platform plugin cannot be loaded: " + pluginProblem_;
    // DISPLAY is named only when it is set and not empty. The fatal text's first line is cut where
    // the reinstall advice begins; if nothing is left, the line ends without a reason.
    std::string line = "tq5: the display cannot be opened";
    if (display && *display) line += std::string(" (DISPLAY=") + display + ")";
    std::string reason = FirstLine(fatal);
    const std::size_t advice = reason.find(" Reinstalling the application");
    if (advice != std::string::npos) reason.erase(advice);
    return reason.empty() ? line : line + ": " + reason;
}

// main prints this before any application exists, when none of the display variables is set.
std::string NoDisplayLine() {
    return "tq5: no display to open (DISPLAY is not set): start it on a desktop, under Xvfb with "
           "'xvfb-run tq5', or run the instrument headless with tq5-script";
}
