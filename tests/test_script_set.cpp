// tq5-script's `set`: a state field put straight to a value of its range, no hook run.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "core/state.h"
#include "script/fields.h"
#include "tests/test_script_run.h"
#include "ui/screens.h"

namespace {

// Pairs a script with the text it must print when it succeeds, or with the single error line it
// must fail with.
struct SetCase {
    std::string script;
    std::string printed;  // or the error line
};

// Each kind of field at the ends of its range, before and after power-on.
const SetCase IN_RANGE[] = {
    {"set AlarmEnabled 1\nprint AlarmEnabled", "AlarmEnabled=1\n"},
    {"on\nset AlarmEnabled 0\nprint AlarmEnabled", "AlarmEnabled=0\n"},
    {"set Contrast 57\nprint Contrast", "Contrast=57\n"},
    {"set Contrast 0\nprint Contrast", "Contrast=0\n"},
    {"set HobbsHours 10000\nprint HobbsHours", "HobbsHours=10000\n"},
    {"set PulsesPerRev100 1\nset TakeoffRpm 99500\nprint PulsesPerRev100 TakeoffRpm",
     "PulsesPerRev100=1\nTakeoffRpm=99500\n"},
    {"set PeriodConstant 187500000\nprint PeriodConstant", "PeriodConstant=187500000\n"},
    {"set KeyStep 10\nprint KeyStep", "KeyStep=10\n"},
    {"set PendingKey 5\nprint PendingKey", "PendingKey=5\n"},
    {"set IdleSeconds 30\nprint IdleSeconds", "IdleSeconds=30\n"},
    {"set CurrentScreen ScreenRpmSetup\nprint CurrentScreen", "CurrentScreen=ScreenRpmSetup\n"},
    {"on\nset ReturnScreen ScreenContrast\nset ReturnScreen none\nprint ReturnScreen",
     "ReturnScreen=none\n"},
    {"set CurrentScreen ScreenRpmSetup\nset Cursor 6\nprint Cursor", "Cursor=6\n"},
    {"set CurrentScreen ScreenMain\nset Cursor 6\nprint Cursor", "Cursor=6\n"},
    {"set EditDigits 9,8,7,0,1,2\nprint EditDigits", "EditDigits=9,8,7,0,1,2\n"},
    {"set FlightLogMinutes 59,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,0\n"
     "print FlightLogMinutes",
     "FlightLogMinutes=59,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,0\n"},
    {"set HobbsHours 0010000\nprint HobbsHours", "HobbsHours=10000\n"},
    {"set \"HobbsCode\" \"1234\"\nprint HobbsCode", "HobbsCode=1234\n"},
};

// Each case runs as its own script, so no case sees another's values. The table also shows that
// leading zeros are accepted ("0010000" reads back as 10000), that name and value may be quoted,
// and that Cursor 6 is taken on ScreenMain as well as on ScreenRpmSetup.
TEST(ScriptSet, EachKindOfFieldTakesTheEndsOfItsRange) {
    for (const SetCase& c : IN_RANGE) ExpectScriptPrints(c.script, c.printed);
}

// Each error gives the script line of the failing set, the field, the value's text as written, and
// the allowed range. 4294967296 is one past the 32-bit maximum and is reported as out of range
// rather than wrapping. The Cursor limit depends on CurrentScreen: 0 to 2 on ScreenDisplaySetup,
// and 0 to 6 on the screen reached after "on" and a wait. EditDigits checks the count of entries
// first and then each entry, so an empty entry or " 2" with a space fails as not a number.
const SetCase OUT_OF_RANGE[] = {
    {"set Contrast 58", "line 1: Contrast '58' is out of range (0 to 57)"},
    {"set HobbsHours 10001", "line 1: HobbsHours '10001' is out of range (0 to 10000)"},
    {"set HobbsHours 4294967296", "line 1: HobbsHours '4294967296' is out of range (0 to 10000)"},
    {"set HobbsHours -1", "line 1: HobbsHours '-1' is out of range (0 to 10000)"},
    {"set Contrast -57", "line 1: Contrast '-57' is out of range (0 to 57)"},
    {"set HobbsHours 1e4", "line 1: HobbsHours '1e4' is not a number"},
    {"set AlarmEnabled 2", "line 1: AlarmEnabled '2' is out of range (0 to 1)"},
    {"set Rpm 100001", "line 1: Rpm '100001' is out of range (0 to 100000)"},
    {"set PulsesPerRev100 0", "line 1: PulsesPerRev100 '0' is out of range (1 to 50000)"},
    {"on\nset HobbsRpm 999", "line 2: HobbsRpm '999' is out of range (1000 to 99500)"},
    {"set KeyStep 5", "line 1: KeyStep '5' is out of range (1 or 10)"},
    {"set PendingKey 6", "line 1: PendingKey '6' is out of range (0 to 5)"},
    {"set CurrentScreen ScreenNope", "line 1: CurrentScreen 'ScreenNope' is not a screen's name"},
    {"set CurrentScreen none", "line 1: CurrentScreen 'none' is not a screen's name"},
    {"set ReturnScreen screenmain",
     "line 1: ReturnScreen 'screenmain' is not a screen's name or none"},
    {"set CurrentScreen ScreenDisplaySetup\nset Cursor 3",
     "line 2: Cursor '3' is out of range (0 to 2 on ScreenDisplaySetup)"},
    {"on\nwait 1s\nset Cursor 7",
     "line 3: Cursor '7' is out of range (0 to 6, the most any screen selects)"},
    {"set EditDigits 1,2,3", "line 1: EditDigits '1,2,3' is not 6 numbers separated by commas"},
    {"set EditDigits 1,2,3,4,5,6,7",
     "line 1: EditDigits '1,2,3,4,5,6,7' is not 6 numbers separated by commas"},
    {"set EditDigits 1,2,3,4,5,10", "line 1: EditDigits value '10' is out of range (0 to 9)"},
    {"set EditDigits 1,2,-3,4,5,6", "line 1: EditDigits value '-3' is out of range (0 to 9)"},
    {"set EditDigits 1,,3,4,5,6", "line 1: EditDigits value '' is not a number"},
    {"set EditDigits \"1, 2,3,4,5,6\"", "line 1: EditDigits value ' 2' is not a number"},
    {"set Lamp red", "line 1: Lamp is the window's, not the state record's: it cannot be set"},
    {"set Power on", "line 1: Power is the window's, not the state record's: it cannot be set"},
    {"set StoreSettings 0", "line 1: StoreSettings counts hook calls: it cannot be set"},
    {"set Nope 1", "line 1: unknown name 'Nope'"},
    {"set contrast 10", "line 1: unknown name 'contrast' (did you mean Contrast?)"},
    {"set label13 5", "line 1: unknown name 'label13' (did you mean Label13?)"},
    {"set Contrast", "line 1: missing argument (set NAME VALUE)"},
    {"set Contrast 1 2", "line 1: extra argument '2'"},
};

// ExpectScriptEndsWith checks both the exit status 2 and the error line for each case on its own.
TEST(ScriptSet, AValueOutsideTheRangeEndsTheScriptWithStatus2) {
    for (const SetCase& c : OUT_OF_RANGE) ExpectScriptEndsWith(c.script, 2, c.printed);
}

// A refused value leaves the field as it was, also a list refused at its last entry.
TEST(ScriptSet, ARefusedValueChangesNothing) {
    // Starting from ProgramStartState keeps values left by earlier tests out of this check. The
    // last line restores it for the tests that follow.
    State = ProgramStartState();
    // All six digits are 7, which none of the refused lists below contains, so a partial write
    // shows up.
    const uint8_t digits[EDIT_DIGIT_COUNT] = {7, 7, 7, 7, 7, 7};
    std::copy(std::begin(digits), std::end(digits), State.EditDigits);
    State.Contrast = 37;
    State.CurrentScreen = ScreenMain;
    // A non-empty return means SetField refused the value. This list fails only at its sixth
    // entry, so a field written entry by entry would already hold 1 to 5.
    EXPECT_NE("", SetField("EditDigits", "1,2,3,4,5,10"));
    // Five entries: refused for its count before any entry is read.
    EXPECT_NE("", SetField("EditDigits", "1,2,3,4,5"));
    EXPECT_NE("", SetField("Contrast", "58"));
    // "none" is refused for CurrentScreen, although ReturnScreen accepts it.
    EXPECT_NE("", SetField("CurrentScreen", "none"));
    EXPECT_TRUE(std::equal(std::begin(digits), std::end(digits), State.EditDigits));
    EXPECT_EQ(37, State.Contrast);
    EXPECT_EQ(ScreenMain, State.CurrentScreen);
    // An empty return means the value was accepted. This accepted case shows the refusals above
    // come from range checks and not from a SetField that never writes.
    EXPECT_EQ("", SetField("EditDigits", "1,2,3,4,5,6"));
    EXPECT_EQ(6, State.EditDigits[5]);
    State = ProgramStartState();
}

// The edges that set exists for, reached as if the instrument had got there: the Hobbs meter at
// its 10000 hours limit, the contrast at its end stop. No hook runs for the set itself.
const SetCase AS_IF_REACHED[] = {
    {"on\nset HobbsHours 10000\nset HobbsMinutes 59\nset HobbsSeconds 59\nslider 1000\n"
     "expect StoreHobbs 0\nwait 2s\nprint HobbsHours HobbsMinutes StoreHobbs MaintHours",
     "HobbsHours=10000\nHobbsMinutes=0\nStoreHobbs=1\nMaintHours=0\n"},
    {"on\nset Contrast 57\nprint ApplyContrast\nkey f2\ncycle\nkey f1\ncycle\n"
     "print Contrast ApplyContrast CurrentScreen",
     "ApplyContrast=1\nContrast=57\nApplyContrast=2\nCurrentScreen=ScreenContrast\n"},
    {"on\ncycle\nset Backlight 0\nprint BacklightOn BacklightOff\ncycle\n"
     "print BacklightOn BacklightOff Backlight",
     "BacklightOn=2\nBacklightOff=0\nBacklightOn=2\nBacklightOff=1\nBacklight=0\n"},
    {"on\nset CurrentScreen ScreenRpmSetup\nset Cursor 6\nkey f2\ncycle\nprint Cursor",
     "Cursor=6\n"},
    {"on\nset MaxRpm 0\nset Rpm 0\nslider 2250\nwait 500ms\nprint MaxRpm StoreMaxRpm",
     "MaxRpm=45000\nStoreMaxRpm=2\n"},
    // Power-on loads the factory settings over a set one; counters carry over.
    {"set AlarmRpm 1000\nset HobbsHours 77\non\nprint AlarmRpm HobbsHours",
     "AlarmRpm=45000\nHobbsHours=77\n"},
};

// Hobbs case: 10000:59:59 plus two running seconds leaves the hours at 10000 and the minutes at 0,
// with StoreHobbs called once and MaintHours 0. Contrast case: ApplyContrast stays at 1 after the
// set and reaches 2 only after the keys open ScreenContrast. Backlight case: setting 0 calls no
// hook, and the next cycle calls BacklightOff once. MaxRpm case: after a set to 0, slider 2250
// raises the peak to 45000. Power-on reloads AlarmRpm to 45000 but keeps HobbsHours 77.
TEST(ScriptSet, TheInstrumentGoesOnFromTheValueSet) {
    for (const SetCase& c : AS_IF_REACHED) ExpectScriptPrints(c.script, c.printed);
}

// Whatever the running instrument shows, set takes back: print and set agree on every field.
TEST(ScriptSet, EveryPrintedFieldCanBeSetBack) {
    // Every field in this list must survive a print then set round trip. The print command takes
    // them all at once.
    const std::string names =
        "HourFractionDecimal HobbsRpm FlightAutoDetect TakeoffRpm DisplayPercent ScaleRpm "
        "AlarmRpm AlarmEnabled PulsesPerRev100 PeriodMode FullScaleRpm Contrast Backlight "
        "PulseCount LastWindowPulses PulsePeriod PeriodConstant Rpm MaxRpm AlarmActive "
        "AlarmAcknowledged BlinkTicks BlinkPhase SecondTicks SecondElapsed InFlight FlightValid "
        "FlightSeconds FlightMinutes FlightHours LandingCountdown FlightLogHours "
        "FlightLogMinutes HobbsSeconds HobbsMinutes HobbsHours MaintMinutes MaintHours HobbsCode "
        "PendingKey KeyStep IdleSeconds CurrentScreen ReturnScreen Cursor Editing EditDigits "
        "NewCode PowerOffRequested";
    // Power-on, slider, a key and three seconds of running leave the fields holding values
    // produced by the running instrument, not only their start values.
    const std::string start = "on\nslider 2300\nkey cw\nwait 3s\n";
    ScriptDir dir;
    // Both runs use the same ScriptDir.
    const ScriptRun shown = dir.Run(start + "print " + names + "\n");
    ASSERT_EQ(0, shown.status) << shown.err;
    std::string sets;
    std::istringstream lines(shown.out);
    // Each "Name=value" line becomes "set Name value". The name is the text before the first '='
    // and the value is everything after it, so a list keeps its commas. For example, "Contrast=37"
    // becomes "set Contrast 37".
    for (std::string line; std::getline(lines, line);)
        sets +=
            "set " + line.substr(0, line.find('=')) + " " + line.substr(line.find('=') + 1) + "\n";
    // The sets follow the same start with no time passing before the print. Identical output
    // therefore means set accepted each printed value and stored it unchanged.
    const ScriptRun again = dir.Run(start + sets + "print " + names + "\n");
    EXPECT_EQ(0, again.status) << again.err;
    EXPECT_EQ(shown.out, again.out);
}

}  // namespace
