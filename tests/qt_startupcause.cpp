// The start-up line that names why the window cannot open, from the messages Qt gives first.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "window/startupcause.h"

namespace {

// The fatal text Qt gives when no platform plugin could be initialized; its list of available
// plugins is what the "nowhere" case quotes back, and its line breaks are what the one-line check
// below guards against.
const std::string QT_FATAL =
    "This application failed to start because no Qt platform plugin could be initialized. "
    "Reinstalling the application may fix this problem.\n\nAvailable platform plugins are: "
    "minimal, offscreen, xcb.\n";

// One start-up: the messages Qt logged before failing, in order, the DISPLAY value (null when
// unset), Qt's fatal text, and the line expected from them.
struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> messages;  // category, text
    const char* display;
    std::string fatal;
    std::string line;
};

// Each case shows which earlier message decides the line. A failed xcb connection names the
// display. An unknown plugin names that plugin, and the list from the fatal text when it has one.
// A "needed" message is quoted whole. With nothing relevant said, the fatal text's first sentence
// follows the DISPLAY value.
TEST(StartupCause, NamesTheCauseInOneLine) {
    const Case cases[] = {
        {"an X display nobody answers on",
         {{"qt.qpa.xcb", "could not connect to display :99"},
          {"qt.qpa.plugin",
           "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found."}},
         ":99",
         QT_FATAL,
         "tq5: the X display :99 cannot be reached (no X server answers there, or it does not "
         "let this user in)"},
        {"a platform that does not exist",
         {{"qt.qpa.plugin", "Could not find the Qt platform plugin \"nowhere\" in \"\""}},
         ":0",
         QT_FATAL,
         "tq5: there is no Qt platform \"nowhere\" (available: minimal, offscreen, xcb); check "
         "QT_QPA_PLATFORM"},
        {"a platform that does not exist, and no list",
         {{"qt.qpa.plugin", "Could not find the Qt platform plugin \"nowhere\" in \"\""}},
         nullptr,
         "no plugin",
         "tq5: there is no Qt platform \"nowhere\"; check QT_QPA_PLATFORM"},
        {"a plugin that lacks a library",
         {{"qt.qpa.plugin", "From 6.5.0, xcb-cursor0 or libxcb-cursor0 is needed to load the Qt "
                            "xcb platform plugin."},
          {"qt.qpa.plugin",
           "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found."}},
         ":0",
         QT_FATAL,
         "tq5: the Qt platform plugin cannot be loaded: From 6.5.0, xcb-cursor0 or "
         "libxcb-cursor0 is needed to load the Qt xcb platform plugin."},
        {"nothing said before: Qt's reason without its advice",
         {{"qt.qpa.fonts", "no fonts here"}},
         ":5",
         QT_FATAL,
         "tq5: the display cannot be opened (DISPLAY=:5): This application failed to start "
         "because no Qt platform plugin could be initialized."},
        {"nothing said and no DISPLAY", {}, nullptr, "", "tq5: the display cannot be opened"},
    };
    // Each case starts from a fresh StartupCause, so no message noted in one case reaches the
    // next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartupCause cause;
        // Messages are noted in the order Qt logs them; in the xcb-cursor case the line comes from
        // the earlier "needed" message, not from the generic "Could not load" after it.
        for (const auto& [category, text] : c.messages) cause.Note(category, text);
        const std::string line = cause.Line(c.display, c.fatal);
        EXPECT_EQ(c.line, line);
        // The line stays one line even when the fatal text holds several.
        EXPECT_EQ(std::string::npos, line.find('\n'));
    }
}

TEST(StartupCause, WithoutADisplayItSaysHowToRunAnyway) {
    const std::string line = NoDisplayLine();
    // rfind from position 0 returns 0 only when the line begins with the text, so this is a
    // starts-with check.
    EXPECT_EQ(0u, line.rfind("tq5: no display", 0));
    for (const char* way : {"DISPLAY is not set", "xvfb-run tq5", "tq5-script"})
        EXPECT_NE(std::string::npos, line.find(way)) << way;
    EXPECT_EQ(std::string::npos, line.find('\n'));
}

}  // namespace
