// The window's session: what the user does from program start, saved as a script and the picture
// its `match` line names, plays back in tq5-script to the window's last frame and fields (the
// script's own `expect` and `match` lines pass); the script reads as people write it; a folder
// that cannot be written is said and nothing is lost; "New recording" starts from the state as it
// is, or says why it cannot; with the memory kept, saving is refused.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QSlider>
#include <QStatusBar>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "png/lcdpng.h"
#include "tests/qt_app.h"
#include "window/hotspot.h"
#include "tests/support/readfile.h"

namespace {

namespace fs = std::filesystem;

struct Played {
    int status;
    std::string output;
};

// tq5-script plays the script in its folder, as the user would.
Played Play(const fs::path& script) {
    const std::string command = "cd '" + script.parent_path().string() + "' && '" +
                                TQ5_SCRIPT_PATH + "' '" + script.filename().string() + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    char chunk[256];
    while (pipe && std::fgets(chunk, sizeof chunk, pipe)) out += chunk;
    const int status = pipe ? pclose(pipe) : -1;
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

class Form1Session : public ::testing::Test {
protected:
    Form1Session() {
        TestApplication();
        fs::remove_all(TestUserFolder() + "/config");
        fs::remove_all(TestUserFolder() + "/data");
        folder = fs::path(TestUserFolder()) / "sessions";
        fs::remove_all(folder);
        fs::create_directories(folder);
        form = StartForm1();
    }

    std::string Status() const { return form->StatusBar1->currentMessage().toStdString(); }
    void Speed(uint32_t times) {
        form->ComboBox2->setCurrentIndex(form->ComboBox2->findData(times));
    }
    void Steps(uint64_t count) {
        const uint64_t until = form->Live().Instrument().Steps() + count;
        ASSERT_TRUE(WaitFor([&] { return form->Live().Instrument().Steps() >= until; }));
    }
    void PowerOn() {
        form->Button1Click();
        ASSERT_TRUE(WaitFor([] { return PowerPhase() == Phase::loop; }));
    }
    // A session of every kind of control: "ON", the menus, a value edited, the slider, KeyFast,
    // a run played at x10 and paused, "OFF" and "ON" again.
    void Session() {
        Steps(3);
        Speed(10);
        PowerOn();
        form->Image5Click();  // MAIN MENU
        form->Button3Click();
        form->Button3Click();
        form->Button3Click();
        form->Button3Click();  // DISPLAY SETUP ... RPM SETUP
        Steps(2);
        form->Image6Click();
        form->Image3Click();
        form->CheckBox3->click();  // KeyFast
        form->Button4Click();
        form->TrackBar1->setValue(600);
        Steps(4);
        form->TrackBar1->setValue(2250);
        form->ComboBox1Change(1);  // the first bundled run, from its start
        Steps(30);
        form->Button6Click();  // paused
        Steps(5);
        form->Button6Click();  // and on
        Steps(20);
        form->Button2Click();  // OFF
        Steps(3);
        PowerOn();
        form->Image5Click();
        Steps(7);
    }

    fs::path folder;
    std::unique_ptr<Form1> form;
};

TEST_F(Form1Session, ASavedSessionPlaysBackToTheWindowsLastFrameAndFields) {
    Session();
    const fs::path script = folder / "flight.tq5";
    ASSERT_TRUE(form->SaveSession(QString::fromStdString(script.string()))) << Status();
    EXPECT_EQ("Saved flight.tq5 and flight.png in " + folder.string(), Status());
    // The picture is the frame on the screen.
    uint8_t saved[LCD_BYTES];
    std::string why;
    ASSERT_TRUE(ReadLcdPng((folder / "flight.png").c_str(), 2, saved, why)) << why;
    EXPECT_EQ(0, std::memcmp(saved, ShownFrame().lcd, LCD_BYTES));
    const std::string text = ReadFile(script);
    EXPECT_NE(std::string::npos, text.find("\nmatch \"flight.png\"\n")) << text;
    EXPECT_NE(std::string::npos, text.find("\nexpect CurrentScreen ScreenMainMenu\n")) << text;
    const Played played = Play(script);
    EXPECT_EQ(0, played.status) << played.output << text;
}

TEST_F(Form1Session, TheScriptReadsAsPeopleWriteIt) {
    Session();
    const fs::path script = folder / "s.tq5";
    ASSERT_TRUE(form->SaveSession(QString::fromStdString(script.string())));
    const std::string text = ReadFile(script);
    EXPECT_EQ(0u, text.find("# s.tq5: a session of the TQ-5, saved ")) << text;
    EXPECT_NE(std::string::npos, text.find("# Recorded in the Cirrovane Zenthar TQ-5 window from "
                                           "program start, "));
    EXPECT_NE(std::string::npos, text.find(" speed x10\n")) << text;
    EXPECT_NE(std::string::npos, text.find("\nkeyfast on\n"));
    EXPECT_NE(std::string::npos, text.find("\nslider 600\n"));
    EXPECT_NE(std::string::npos, text.find("\nplay \"" + fs::path(TQ5_SOURCE_DIR).string()));
    EXPECT_NE(std::string::npos, text.find("\npause\n"));
    // Waits are merged: never two in a row.
    std::istringstream lines(text);
    std::string line, before;
    while (std::getline(lines, line)) {
        EXPECT_FALSE(line.rfind("wait ", 0) == 0 && before.rfind("wait ", 0) == 0)
            << before << " / " << line;
        before = line;
    }
}

TEST_F(Form1Session, AFolderThatCannotBeWrittenIsSaidAndNothingIsLost) {
    PowerOn();
    form->Image5Click();
    std::ofstream(folder / "file") << "a file where a folder should be";
    const fs::path nowhere = folder / "file" / "s.tq5";
    EXPECT_FALSE(form->SaveSession(QString::fromStdString(nowhere.string())));
    EXPECT_EQ(0u, Status().rfind("The session is not saved: " + nowhere.string() + ": ", 0))
        << Status();
    EXPECT_NE(std::string::npos, Status().find("Nothing is lost: the recording goes on"));
    form->Button3Click();
    Steps(3);
    const fs::path script = folder / "s.tq5";
    ASSERT_TRUE(form->SaveSession(QString::fromStdString(script.string())));
    const std::string text = ReadFile(script);
    EXPECT_NE(std::string::npos, text.find("on\n")) << text;  // from program start
    EXPECT_NE(std::string::npos, text.find("key push\n"));
    EXPECT_NE(std::string::npos, text.find("key cw\n"));
    EXPECT_EQ(0, Play(script).status) << Play(script).output;
}

TEST_F(Form1Session, ANameAScriptLineCannotHoldIsRefused) {
    const fs::path script = folder / "a\"quote.tq5";
    EXPECT_FALSE(form->SaveSession(QString::fromStdString(script.string())));
    EXPECT_NE(std::string::npos, Status().find("quote or a control character")) << Status();
    EXPECT_FALSE(fs::exists(script));
}

TEST_F(Form1Session, ANewRecordingStartsFromTheStateAsItIsOrSaysWhyNot) {
    form->Button1Click();  // the splash
    form->Button9Click();
    EXPECT_EQ("No new recording: a recording cannot start during the splash", Status());
    ASSERT_TRUE(WaitFor([] { return PowerPhase() == Phase::loop; }));
    form->ComboBox1Change(1);
    form->Button9Click();
    EXPECT_NE(std::string::npos, Status().find("while a run plays")) << Status();
    form->ComboBox1Change(0);  // "No run"
    form->Image5Click();
    form->Button3Click();
    Steps(3);
    form->Button9Click();
    EXPECT_EQ("A new recording starts here", Status());
    form->Button3Click();
    form->Image5Click();
    Steps(12);
    const fs::path script = folder / "new.tq5";
    ASSERT_TRUE(form->SaveSession(QString::fromStdString(script.string())));
    const std::string text = ReadFile(script);
    EXPECT_NE(std::string::npos, text.find("# The instrument as it was when the recording "
                                           "started.\n"))
        << text;
    EXPECT_EQ(std::string::npos, text.find("play ")) << text;  // what came before is not in it
    const Played played = Play(script);
    EXPECT_EQ(0, played.status) << played.output << text;
}

TEST_F(Form1Session, WithTheMemoryKeptSavingIsRefused) {
    form->CheckBox4->click();
    form = StartForm1();
    ASSERT_NE(nullptr, form->Memory());
    const fs::path script = folder / "s.tq5";
    EXPECT_FALSE(form->SaveSession(QString::fromStdString(script.string())));
    EXPECT_NE(std::string::npos, Status().find("memory is kept")) << Status();
    EXPECT_FALSE(fs::exists(script));
    form->Button9Click();
    EXPECT_NE(std::string::npos, Status().find("memory is kept")) << Status();
    form->CheckBox4->click();  // the next test starts without
}

}  // namespace
