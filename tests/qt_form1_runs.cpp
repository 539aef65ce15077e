// The window's row of a recorded run: a bundled run chosen and played with the pulse slider
// following it, a hand on the slider, play and pause, the seek bar, the speeds (pause too, with a
// key still shown at once), every bad file said on the status bar with nothing changed, the demo
// options, and the training flight played at x60 to its logged flight with no step merged.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "core/screen.h"
#include "core/state.h"
#include "engine/runscript.h"
#include "tests/qt_app.h"
#include "tests/support/badruns.h"
#include "tests/test_script_run.h"
#include "ui/screens.h"
#include "window/hotspot.h"
#include "window/options.h"

namespace {

using Millis = Runner::Millis;
using RunState = Runner::RunState;

constexpr int TRAINING_FLIGHT = 1;  // ComboBox1's entries: "No run", then the bundled runs
constexpr int GROUND_RUN = 3;
constexpr int FILE_ENTRY = 4;

std::string BundledPath(const char* file) {
    return std::string(TQ5_SOURCE_DIR) + "/runs/" + file;
}

class Form1Runs : public ::testing::Test {
protected:
    std::unique_ptr<Form1> form = StartForm1();
    ScriptDir dir;  // for run files

    Runner& Instrument() { return form->Live().Instrument(); }

    // As the user picks an entry of the runs' list.
    void Choose(int entry) {
        form->ComboBox1->setCurrentIndex(entry);
        emit form->ComboBox1->activated(entry);
    }
    void SetSpeed(uint32_t times) {
        form->ComboBox2->setCurrentIndex(form->ComboBox2->findData(times));
    }
    QString Write(const std::string& name, const std::string& text) {
        std::ofstream(dir.path / name, std::ios::binary) << text;
        return QString::fromStdString((dir.path / name).string());
    }
};

TEST_F(Form1Runs, ABundledRunPlaysAndThePulseSliderFollowsItVisibly) {
    Choose(TRAINING_FLIGHT);
    EXPECT_TRUE(form->Deck().Playing());
    EXPECT_EQ(form->StatusBar1->currentMessage(), "");
    EXPECT_EQ(form->Button6->text(), "Pause");
    EXPECT_TRUE(form->Button6->isEnabled());
    EXPECT_TRUE(form->TrackBar2->isEnabled());
    const RunFile run = ReadRunFile(BundledPath("training-flight.csv"));
    EXPECT_EQ(form->TrackBar2->maximum(), static_cast<int>(RunSteps(run.samples)));
    EXPECT_EQ(form->Label2->text(), "0:00 / 19:50");
    SetSpeed(60);
    EXPECT_EQ(form->Live().Speed(), 60u);
    // Five and a half minutes in, at take-off power: the slider, its caption, the seek bar and the
    // time show where the run is; following it has not stopped it.
    ASSERT_TRUE(WaitFor([&] { return Instrument().RunTime() >= Millis(330'000); }, 20000));
    EXPECT_EQ(RunState::playing, Instrument().RunStatus());
    EXPECT_GT(SliderPosition(), 2000u);
    EXPECT_EQ(form->TrackBar1->value(), static_cast<int>(SliderPosition()));
    EXPECT_EQ(form->Label13->text(), QString::number(SliderPosition()));
    EXPECT_EQ(form->TrackBar2->value(), static_cast<int>(form->Deck().SeekPosition()));
    EXPECT_GE(form->TrackBar2->value(), 3300);
    EXPECT_TRUE(form->Label2->text().startsWith("5:")) << form->Label2->text().toStdString();
}

TEST_F(Form1Runs, AHandOnThePulseSliderStopsTheRunAndPlayGoesOnFromThere) {
    Choose(GROUND_RUN);
    SetSpeed(60);
    ASSERT_TRUE(WaitFor([&] { return Instrument().RunTime() >= Millis(60'000); }, 10000));
    form->TrackBar1->triggerAction(QAbstractSlider::SliderPageStepAdd);  // as a click beside it
    const int byHand = form->TrackBar1->value();
    EXPECT_EQ(RunState::none, Instrument().RunStatus());
    EXPECT_EQ(form->Button6->text(), "Play");
    const Millis stoppedAt = Instrument().RunTime();
    const uint64_t steps = Instrument().Steps();
    ASSERT_TRUE(WaitFor([&] { return Instrument().Steps() >= steps + 20; }));
    EXPECT_EQ(static_cast<uint32_t>(byHand), SliderPosition());
    EXPECT_EQ(form->TrackBar1->value(), byHand);
    Click(form->Button6);
    EXPECT_TRUE(form->Deck().Playing());
    EXPECT_GE(Instrument().RunTime(), stoppedAt);
    EXPECT_LT(Instrument().RunTime(), stoppedAt + Millis(1000));
}

TEST_F(Form1Runs, PlayPausesAndTheSeekBarMovesTheRun) {
    Choose(TRAINING_FLIGHT);
    Click(form->Button6);
    EXPECT_EQ(RunState::paused, Instrument().RunStatus());
    EXPECT_EQ(form->Button6->text(), "Play");
    form->TrackBar2->setValue(7669);  // as a drag to 12:46.9
    const RunFile run = ReadRunFile(BundledPath("training-flight.csv"));
    EXPECT_EQ(Millis(766'900), Instrument().RunTime());
    EXPECT_EQ(RunSliderAt(run.samples, 766'900), SliderPosition());
    EXPECT_EQ(form->TrackBar1->value(), static_cast<int>(SliderPosition()));
    EXPECT_EQ(form->Label2->text(), "12:46 / 19:50");
    EXPECT_EQ(RunState::paused, Instrument().RunStatus());
    const uint64_t steps = Instrument().Steps();
    ASSERT_TRUE(WaitFor([&] { return Instrument().Steps() >= steps + 3; }));
    EXPECT_EQ(Millis(766'900), Instrument().RunTime());  // paused, it waits
    Click(form->Button6);
    EXPECT_EQ(form->Button6->text(), "Pause");
    ASSERT_TRUE(WaitFor([&] { return Instrument().RunTime() > Millis(766'900); }));
    Choose(0);  // no run: the slider stays where the run left it
    EXPECT_FALSE(form->Deck().Loaded());
    EXPECT_FALSE(form->Button6->isEnabled());
    EXPECT_EQ(form->Label2->text(), "0:00 / 0:00");
}

// Paused, nothing ticks and the splash waits; a key is still taken and its result shown at once,
// since a cycle needs no time.
TEST_F(Form1Runs, AtEverySpeedTimeRunsThatMuchFasterAndPausedAKeyStillShows) {
    const uint64_t start = Instrument().Steps();
    SetSpeed(10);
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(WaitFor([&] { return Instrument().Steps() >= start + 30; }));
    EXPECT_GE(clock.elapsed(), 250);  // 3 s of instrument time at x10, give or take a step
    SetSpeed(0);
    EXPECT_EQ(form->Live().Speed(), 0u);
    Click(form->Button1);  // "ON"
    EXPECT_EQ(Phase::splash, PowerPhase());
    const uint64_t paused = Instrument().Steps();
    QElapsedTimer waited;
    waited.start();
    WaitFor([&] { return waited.elapsed() > 400; });
    EXPECT_EQ(paused, Instrument().Steps());
    EXPECT_EQ(Phase::splash, PowerPhase());  // the splash waits too
    SetSpeed(60);
    ASSERT_TRUE(WaitFor([] { return PowerPhase() == Phase::loop; }));
    SetSpeed(0);
    const uint32_t before = ShownFrame().serial;
    Click(form->Image6);  // F2: the contrast screen
    EXPECT_EQ(ScreenContrast, State.CurrentScreen);
    EXPECT_NE(before, ShownFrame().serial);
    uint8_t shown[LCD_BYTES];
    std::memcpy(shown, ShownFrame().lcd, LCD_BYTES);
    Instrument().RunCycles(1);  // the frame shown is the settled one: a cycle more draws the same
    EXPECT_EQ(0, std::memcmp(shown, ShownFrame().lcd, LCD_BYTES));
}

// Every file that cannot be played is said on the status bar in one line naming it, and changes
// nothing: not the instrument, not the run that plays, not the list.
TEST_F(Form1Runs, ABadFileIsSaidAndChangesNothing) {
    Choose(TRAINING_FLIGHT);
    SetSpeed(0);  // no time passes: the instrument's state can be compared byte for byte
    struct Case {
        std::string what;
        std::string text;  // written to run.csv; or
        QString path;      // a path of its own
        std::string error;
    };
    std::vector<Case> cases;
    for (const BadRun& bad : BadRuns()) cases.push_back({bad.what, bad.text, {}, bad.error});
    std::filesystem::create_directory(dir.path / "folder.csv");
    cases.push_back({"a missing file",
                     {},
                     QString::fromStdString((dir.path / "missing.csv").string()),
                     "missing.csv: cannot be opened: No such file or directory"});
    cases.push_back({"a directory",
                     {},
                     QString::fromStdString((dir.path / "folder.csv").string()),
                     "folder.csv: a directory, not a run file"});
    cases.push_back({"a file that fails as it is read",
                     {},
                     "/proc/self/mem",
                     "mem: cannot be read: Input/output error"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = c.path.isEmpty() ? Write("run.csv", c.text) : c.path;
        InstrumentState before;
        std::memcpy(&before, &State, sizeof State);
        const uint32_t slider = SliderPosition();
        const Millis runTime = Instrument().RunTime();
        EXPECT_FALSE(form->OpenRunFile(path));
        EXPECT_EQ(form->StatusBar1->currentMessage().toStdString(), c.error);
        EXPECT_EQ(0, std::memcmp(&before, &State, sizeof State));
        EXPECT_EQ(slider, SliderPosition());
        EXPECT_EQ(RunState::playing, Instrument().RunStatus());
        EXPECT_EQ(runTime, Instrument().RunTime());
        EXPECT_EQ(form->ComboBox1->currentIndex(), TRAINING_FLIGHT);
        EXPECT_EQ(form->ComboBox1->count(), FILE_ENTRY);
    }
    // A good file is listed and plays; a bad one after it leaves it listed.
    ASSERT_TRUE(form->OpenRunFile(Write("good.csv", "time,pulses\n0,700\n10,800\n")));
    EXPECT_EQ(form->StatusBar1->currentMessage(), "");
    EXPECT_EQ(form->ComboBox1->currentIndex(), FILE_ENTRY);
    EXPECT_EQ(form->ComboBox1->currentText(), "good.csv");
    EXPECT_EQ(700u, SliderPosition());
    EXPECT_FALSE(form->OpenRunFile(Write("bad.csv", "time,rpm\n0,x\n")));
    EXPECT_EQ(form->StatusBar1->currentMessage(),
              "bad.csv line 2: bad number \"x\" in the rpm column");
    EXPECT_EQ(form->ComboBox1->currentText(), "good.csv");
    // Values it had to clamp: the warning is said, and the run plays.
    ASSERT_TRUE(form->OpenRunFile(Write("loud.csv", "time,pulses\n0,30000\n10,0\n")));
    EXPECT_EQ(form->StatusBar1->currentMessage(),
              "loud.csv line 2: warning: \"30000\" in the pulses column is above 20000 and plays "
              "as 20000");
    EXPECT_EQ(SLIDER_MAX, SliderPosition());
    // Choosing the file's entry again reads it afresh.
    Choose(FILE_ENTRY);
    EXPECT_TRUE(form->Deck().Playing());
    EXPECT_EQ(form->ComboBox1->currentText(), "loud.csv");
}

struct OptionsCase {
    std::vector<std::string> args;
    OptionsRead read;
    std::string why;
};

OptionsRead Read(const std::vector<std::string>& args, WindowOptions& options, std::string& why) {
    std::vector<char*> argv{const_cast<char*>("tq5")};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    return ReadWindowOptions(static_cast<int>(argv.size() - 1), argv.data(), options, why);
}

TEST(WindowOptionsTest, EveryOptionAndEveryWayToGetOneWrong) {
    ScriptDir dir;
    const std::string training = BundledPath("training-flight.csv");
    const std::string bad = (dir.path / "bad.csv").string();
    std::ofstream(bad) << "time,rpm\n0,0\n1,-3\n";
    const std::string loud = (dir.path / "loud.csv").string();
    std::ofstream(loud) << "time,rpm\n0,150000\n";
    const OptionsCase cases[] = {
        {{}, OptionsRead::run, ""},
        {{"--on", "--unpaced"}, OptionsRead::run, ""},
        {{"--speed", "60"}, OptionsRead::run, ""},
        {{"--speed", "0"}, OptionsRead::run, ""},
        {{"--run", training, "--speed", "60", "--on"}, OptionsRead::run, ""},
        {{"--run", loud},
         OptionsRead::run,
         loud + " line 2: warning: \"150000\" in the rpm column is above 100000 and plays as "
                "100000"},
        {{"--help", "--bogus"}, OptionsRead::help, ""},
        {{"--bogus"}, OptionsRead::refused, "unknown option '--bogus'"},
        {{"--speed", "7"}, OptionsRead::refused, "speed '7' is not one of 0, 1, 2, 10 or 60"},
        {{"--speed", "-60"}, OptionsRead::refused, "speed '-60' is not one of 0, 1, 2, 10 or 60"},
        {{"--speed", "4294967356"},
         OptionsRead::refused,
         "speed '4294967356' is not one of 0, 1, 2, 10 or 60"},
        {{"--speed"}, OptionsRead::refused, "option '--speed' needs a value"},
        {{"--on", "--run"}, OptionsRead::refused, "option '--run' needs a value"},
        {{"--run", bad},
         OptionsRead::runRefused,
         bad + " line 3: negative number \"-3\" in the rpm column"},
        {{"--run", (dir.path / "none.csv").string()},
         OptionsRead::runRefused,
         (dir.path / "none.csv").string() + ": cannot be opened: No such file or directory"},
        {{"--run", ""}, OptionsRead::refused, "option '--run' needs a value"},
    };
    for (const OptionsCase& c : cases) {
        std::string shown;
        for (const std::string& arg : c.args) shown += arg + " ";
        SCOPED_TRACE(shown);
        WindowOptions options;
        std::string why;
        EXPECT_EQ(c.read, Read(c.args, options, why));
        EXPECT_EQ(c.why, why);
    }
    WindowOptions options;
    std::string why;
    ASSERT_EQ(OptionsRead::run,
              Read({"--run", training, "--speed", "60", "--on", "--unpaced"}, options, why));
    EXPECT_TRUE(options.on);
    EXPECT_TRUE(options.unpaced);
    EXPECT_EQ(60u, options.speed);
    ASSERT_TRUE(options.run.has_value());
    EXPECT_EQ(ReadRunFile(training).samples.size(), options.run->samples.size());
    EXPECT_EQ("training-flight.csv", options.runName);
    EXPECT_EQ(training, options.runPath);
    WindowOptions none;
    ASSERT_EQ(OptionsRead::run, Read({}, none, why));
    EXPECT_FALSE(none.on);
    EXPECT_FALSE(none.run.has_value());
    EXPECT_EQ(TIME_SPEED_DEFAULT, none.speed);
}

// The demo: "ON" and the training flight from the start, at x60, before any time passes; about 20
// seconds later the flight is in the log, every 100 ms step handed to the instrument.
TEST(Form1Demo, TheTrainingFlightAtSixtyTimesLogsItsFlightWithNoStepMerged) {
    WindowOptions options;
    std::string why;
    std::vector<std::string> args = {"--run", BundledPath("training-flight.csv"), "--speed", "60",
                                     "--on"};
    ASSERT_EQ(OptionsRead::run, Read(args, options, why));
    QElapsedTimer clock;
    clock.start();
    const std::unique_ptr<Form1> form = StartForm1(std::move(options));
    Runner& instrument = form->Live().Instrument();
    EXPECT_EQ(Phase::splash, PowerPhase());
    EXPECT_TRUE(form->Deck().Playing());
    EXPECT_EQ(form->ComboBox1->currentText(), "training-flight.csv");
    EXPECT_EQ(form->ComboBox2->currentText(), "×60");
    EXPECT_EQ(form->Live().Speed(), 60u);
    ASSERT_TRUE(WaitFor([&] { return instrument.RunStatus() == RunState::ended; }, 90000));
    EXPECT_GE(clock.elapsed(), 1190 * 1000 / 60 - 200);  // no sooner than x60 allows
    EXPECT_EQ(0u, instrument.MergedSteps());
    EXPECT_EQ(0u, State.InFlight);
    EXPECT_EQ(0u, State.FlightLogHours[0]);
    EXPECT_EQ(13u, State.FlightLogMinutes[0]);
    EXPECT_EQ(FLIGHT_LOG_EMPTY_HOURS, State.FlightLogHours[1]);
    EXPECT_EQ(0u, State.HobbsHours);
    EXPECT_EQ(13u, State.HobbsMinutes);
    EXPECT_EQ(15u, State.HobbsSeconds);
    EXPECT_EQ(46600u, State.MaxRpm);
}

}  // namespace
