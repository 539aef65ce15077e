// The screen map's parts: the exploration tries each screen in the modes it branches on and finds
// the same map every time; the graph joins screens by their keys; the list follows the registry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "core/state.h"
#include "script/keynames.h"
#include "engine/instrument.h"
#include "tests/support/lcdtext.h"
#include "tools/screenmap/explorer.h"
#include "tools/screenmap/mapdot.h"
#include "tools/screenmap/maptext.h"
#include "ui/screens.h"

namespace {

// Looks a screen up by its registry name and gives its position in the registry. An unknown name
// records a non-fatal failure, and the test goes on with whatever index ScreenIndex gives for the
// empty screen.
uint8_t Index(const char* screen) {
    const Screen named = ScreenNamed(screen);
    if (!named) ADD_FAILURE() << screen << " is not in the registry";
    return static_cast<uint8_t>(ScreenIndex(named));
}

// A key's index is its position in KEY_NAMES, found by a linear search. An unknown name fails the
// test and falls back to 0, so the lookup then checks key 0's transitions instead.
uint8_t KeyIndex(std::string_view key) {
    for (std::size_t i = 0; i < std::size(KEY_NAMES); ++i)
        if (KEY_NAMES[i].name == key) return static_cast<uint8_t>(i);
    ADD_FAILURE() << key << " is not a key";
    return 0;
}

// A transition is the triple of screen index, key index and screen index. A branch counts as tried
// only if that exact triple is in the map's set.
bool Leads(const ScreenMap& map, const char* from, std::string_view key, const char* to) {
    return map.transitions.contains({Index(from), KeyIndex(key), Index(to)});
}

// The same key on the same screen leads to different screens in different modes; each must have
// been tried. Every screen met is kept as it first drew itself.
TEST(ScreenMapExploration, TriesEachScreenInTheModesItBranchesOn) {
    // One full exploration. It must also switch the instrument off when done, so later tests start
    // from a powered-down program.
    const ScreenMap map = ExploreScreens();
    EXPECT_FALSE(PowerCycleActive()) << "the exploration leaves the instrument off";
    // Each row is one branch of a screen on a key. The mode column only labels a failure message
    // and plays no part in the lookup.
    const struct {
        const char* from;
        const char* key;
        const char* to;
        const char* mode;
    } cases[] = {
        {"ScreenMain", "push", "ScreenMainMenu", "no alarm"},
        {"ScreenMain", "push", "ScreenMain", "an alarm not yet acknowledged"},
        {"ScreenContrast", "push", "ScreenMain", "opened from the main display"},
        {"ScreenContrast", "push", "ScreenDisplaySetup", "opened from the display setup"},
        {"ScreenDone", "f2", "ScreenMain", "after a peak reset"},
        {"ScreenMainMenu", "push", "ScreenRpmSetup", "on its RPM SETUP entry"},
        {"ScreenMainMenu", "push", "ScreenMain", "on EXIT MENU"},
        {"ScreenMain", "f1", "ScreenFlightStartStop", "flights started by hand"},
        {"ScreenMain", "f1", "ScreenMain", "flights detected"},
        {"ScreenFlightLogMenu", "push", "ScreenFlightLogView", "on the ground"},
        {"ScreenFlightLogMenu", "push", "ScreenLogInFlight", "in flight"},
        {"ScreenEraseLog", "f1", "ScreenDone", "erasing the log"},
        {"ScreenDone", "f2", "ScreenFlightLogMenu", "after erasing the log"},
        {"ScreenHobbsMenu", "push", "ScreenSetHobbsTime", "no code set"},
        {"ScreenHobbsMenu", "push", "ScreenEnterHobbsCode", "a code set"},
        {"ScreenEnterHobbsCode", "push", "ScreenSetHobbsTime", "the code typed"},
        {"ScreenEnterHobbsCode", "push", "ScreenIncorrectCode", "another code typed"},
        {"ScreenEnterCurrentCode", "push", "ScreenEnterNewCode", "the code typed"},
        {"ScreenEnterCurrentCode", "push", "ScreenIncorrectCode", "another code typed"},
        {"ScreenConfirmNewCode", "push", "ScreenCodeChanged", "the new code typed again"},
        {"ScreenConfirmNewCode", "push", "ScreenIncorrectCode", "another code typed"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(Leads(map, c.from, c.key, c.to))
            << c.from << " " << c.key << " -> " << c.to << " (" << c.mode << ")";
    // Two triples that must be absent, so the check above cannot pass just because every key leads
    // everywhere.
    EXPECT_FALSE(Leads(map, "ScreenDone", "push", "ScreenRpmSetup"));
    EXPECT_FALSE(Leads(map, "ScreenMaxRpm", "push", "ScreenDone"));  // only F1 resets

    // ASSERT rather than EXPECT, because at() below would throw on a missing screen.
    ASSERT_TRUE(map.pictures.contains(Index("ScreenMain")));
    const Picture& main = map.pictures.at(Index("ScreenMain"));
    // At least one nonzero page byte: a main display kept as a blank picture fails here.
    EXPECT_TRUE(std::any_of(std::begin(main.lcd), std::end(main.lcd), [](uint8_t b) { return b; }));
    // Both ends of every transition must have a kept picture, so no screen is reached without
    // being drawn.
    for (const Transition& t : map.transitions)
        EXPECT_TRUE(map.pictures.contains(t.from) && map.pictures.contains(t.to))
            << ScreenIndexName(t.from) << " -> " << ScreenIndexName(t.to);

    // The exploration starts as the program does, with an empty flight log: its first page shows
    // no flight that was never flown.
    ASSERT_TRUE(map.pictures.contains(Index("ScreenFlightLogView")));
    // Draw the log view straight from a freshly reset program and compare it as text with the kept
    // picture. A mismatch then prints both pictures readably.
    ResetProgram();
    State.CurrentScreen = ScreenFlightLogView;
    ScreenFlightLogView();
    EXPECT_EQ(LcdAsText(LcdBuffer), LcdAsText(map.pictures.at(Index("ScreenFlightLogView")).lcd));
}

// The committed list is compared with a fresh one: the exploration must not depend on anything
// but the program.
TEST(ScreenMapExploration, FindsTheSameMapEveryTime) {
    // Two independent runs must agree on the listed transitions, on the states visited and on
    // every picture byte.
    const ScreenMap first = ExploreScreens();
    const ScreenMap again = ExploreScreens();
    EXPECT_EQ(TransitionList(first), TransitionList(again));
    EXPECT_EQ(first.states, again.states);
    // The sizes must match before the loop looks up each of the first run's screens in the second.
    ASSERT_EQ(first.pictures.size(), again.pictures.size());
    for (const auto& [screen, picture] : first.pictures)
        EXPECT_EQ(0, std::memcmp(picture.lcd, again.pictures.at(screen).lcd, LCD_BYTES))
            << ScreenIndexName(screen);
}

// A hand-made map with two reached screens and four transitions. Push on ScreenMain is a
// self-loop, and cw and ccw share one target so their labels can be merged. Default pictures are
// enough to mark a screen as reached.
ScreenMap SmallMap() {
    ScreenMap map;
    const uint8_t main = Index("ScreenMain"), maxRpm = Index("ScreenMaxRpm");
    map.transitions = {{main, KeyIndex("push"), main},
                       {main, KeyIndex("cw"), maxRpm},
                       {main, KeyIndex("ccw"), maxRpm},
                       {maxRpm, KeyIndex("f2"), main}};
    map.pictures[main] = {};
    map.pictures[maxRpm] = {};
    return map;
}

// The thumbnail path is the directory, then the screen name, then .png. Any registry screen
// without a picture, such as ScreenDone, gets a red "not reached" label instead of an image.
TEST(ScreenMapPicture, JoinsScreensByTheirKeysAndSetsUnreachedScreensApart) {
    const std::string graph = MapGraph(SmallMap(), "/thumbs");
    EXPECT_NE(std::string::npos, graph.find("ScreenMain -> ScreenMaxRpm [label=\" cw, ccw \"];"))
        << graph;
    EXPECT_NE(std::string::npos, graph.find("ScreenMaxRpm -> ScreenMain [label=\" f2 \"];"));
    EXPECT_EQ(std::string::npos, graph.find("ScreenMain -> ScreenMain"))
        << "keys that stay on a screen draw no arrow";
    EXPECT_NE(std::string::npos, graph.find("<IMG SRC=\"/thumbs/ScreenMain.png\"/>"));
    EXPECT_NE(std::string::npos, graph.find("ScreenDone [label=<<FONT COLOR=\"red\">ScreenDone "
                                            "(not reached)</FONT>>];"));
}

// The directory goes into an HTML-like label, so &, <, > and " must appear as entities.
TEST(ScreenMapPicture, QuotesTheThumbnailDirectory) {
    const std::string graph = MapGraph(SmallMap(), "/tmp/a&b<c>\"d");
    EXPECT_NE(std::string::npos, graph.find("SRC=\"/tmp/a&amp;b&lt;c&gt;&quot;d/ScreenMain.png\""))
        << graph;
}

// The screens the small map never reached are named, all of them and only them.
TEST(ScreenMapList, NamesEveryScreenNotReached) {
    // Built in AllScreens order, leaving out the two screens SmallMap reaches, which is the order
    // UnreachedScreens must keep.
    std::vector<std::string> expected;
    for (const ScreenEntry& entry : AllScreens())
        if (entry.screen != ScreenMain && entry.screen != ScreenMaxRpm)
            expected.push_back(entry.name);
    EXPECT_EQ(expected, UnreachedScreens(SmallMap()));
}

TEST(ScreenMapList, OneLinePerScreenAndKeyInTheRegistrysOrder) {
    const std::string list = TransitionList(SmallMap());
    // The body starts at the first line naming ScreenMain, so the header before it is skipped. One
    // line per transition follows: ScreenMain's three, then ScreenMaxRpm's one.
    const std::size_t body = list.find("\nScreenMain ");
    ASSERT_NE(std::string::npos, body) << list;
    EXPECT_EQ("\nScreenMain push -> ScreenMain\n"
              "ScreenMain cw -> ScreenMaxRpm\n"
              "ScreenMain ccw -> ScreenMaxRpm\n"
              "ScreenMaxRpm f2 -> ScreenMain\n",
              list.substr(body));
    // rfind with position 0 only matches at the very start, so the list must begin with "# ".
    EXPECT_EQ(0u, list.rfind("# ", 0)) << "a header says what the list is and how to refresh it";
}

}  // namespace
