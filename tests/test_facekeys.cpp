// The face's keyboard keys: each arrow as the face's arrows show it, Enter and Space pushing the
// knob, nothing else; and every tooltip of a key control naming its keys.
#include <gtest/gtest.h>

#include <string>

#include "engine/facekeys.h"

namespace {

std::string HintOf(Control control) {
    char text[CONTROL_HINT_SIZE];
    ControlHintText(PlaceOf(control), text);
    return text;
}

TEST(FaceKeys, EachKeyDeliversWhatTheFaceShows) {
    const struct {
        const char* code;
        uint8_t key;
    } cases[] = {
        {"ArrowLeft", keyAntiClockwise},
        {"ArrowRight", keyClockwise},
        {"ArrowUp", keyF1},
        {"ArrowDown", keyF2},
        {"Enter", keyPush},
        {" ", keyPush},
        {"Tab", keyNone},
        {"Escape", keyNone},
        {"", keyNone},
        {"arrowleft", keyNone},
        {"PageUp", keyNone},
        {"Spacebar", keyNone},
    };
    for (const auto& c : cases) EXPECT_EQ(FaceKeyOf(c.code), c.key) << '"' << c.code << '"';
}

TEST(FaceKeys, TooltipsNameTheKeysOfTheirControl) {
    EXPECT_EQ(HintOf(Control::f1), "F1 (up); key: Up arrow");
    EXPECT_EQ(HintOf(Control::f2), "F2 (down); key: Down arrow");
    EXPECT_EQ(HintOf(Control::knob),
              "Push knob (turn it with the mouse wheel); keys: Enter, Space");
    EXPECT_EQ(HintOf(Control::cw), "Turn the knob clockwise; key: Right arrow");
    EXPECT_EQ(HintOf(Control::ccw), "Turn the knob anticlockwise; key: Left arrow");
    // A control without a key keeps its text; one without a tooltip has none.
    EXPECT_EQ(HintOf(Control::on), PlaceOf(Control::on).hint);
    EXPECT_EQ(HintOf(Control::caption), "");
}

// The face's own tooltip lists every key, by the names the table gives them.
TEST(FaceKeys, TheFacesTooltipNamesEveryKey) {
    const std::string face = HintOf(Control::face);
    for (const FaceKey& k : FACE_KEYS) {
        std::string name = k.name;
        if (name.find(" arrow") != std::string::npos) name = name.substr(0, name.find(' '));
        EXPECT_NE(face.find(name), std::string::npos) << k.name;
    }
    EXPECT_NE(face.find("arrow"), std::string::npos);
}

// Every tooltip fits its buffer whole.
TEST(FaceKeys, NoTooltipIsCutOff) {
    for (const ControlPlace& place : CONTROLS) {
        char text[CONTROL_HINT_SIZE];
        ControlHintText(place, text);
        if (place.hint) {
            EXPECT_LT(std::string(text).size() + 1, CONTROL_HINT_SIZE) << place.id;
        }
    }
}

}  // namespace
