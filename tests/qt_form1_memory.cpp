// The window's memory: off unless the user keeps it, the choice remembered and taken at the next
// start, what was stored back field by field after the program starts again, and each fault (a
// damaged file, a file that cannot be written, a memory in use) said once in the status bar while
// the instrument runs on. "Forget the memory" asks first, then the instrument is as from the
// factory.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "core/fields.h"
#include "core/state.h"
#include "engine/memoryfile.h"
#include "engine/readout.h"
#include "tests/qt_app.h"
#include "window/hotspot.h"
#include "tests/support/readfile.h"

namespace {

namespace fs = std::filesystem;

std::string Field(const char* name) {
    char text[READOUT_TEXT_MAX];
    ReadoutText(name, text);
    return text;
}

void SetField(const char* name, uint32_t value) {
    SetFieldEntry(*StateFieldNamed(name), 0, value);
}

// The fields the memory keeps, and those "ON" takes back from it.
constexpr const char* KEPT[] = {"HobbsHours", "HobbsMinutes",   "MaintHours",      "MaintMinutes",
                                "HobbsCode",  "FlightLogHours", "FlightLogMinutes"};
constexpr const char* SETTINGS[] = {"AlarmRpm", "PulsesPerRev100", "Contrast", "TakeoffRpm"};

class Form1Memory : public ::testing::Test {
protected:
    Form1Memory() {
        TestApplication();
        fs::remove_all(TestUserFolder() + "/config");
        fs::remove_all(TestUserFolder() + "/data");
        path = Form1::MemoryFilePath().toStdString();
        form = StartForm1();  // after the folders are cleared: the window reads its settings
    }

    // The program ended (the window closed) and started again.
    void Restart() {
        form.reset();
        form = StartForm1();
    }
    void Keep(bool keep) {
        if (form->CheckBox4->isChecked() != keep) form->CheckBox4->click();
    }
    void Speed(uint32_t times) {
        form->ComboBox2->setCurrentIndex(form->ComboBox2->findData(times));
    }
    std::string Status() const { return form->StatusBar1->currentMessage().toStdString(); }
    // "ON", and the main display up.
    void PowerOn() {
        Click(form->Button1);
        ASSERT_TRUE(WaitFor([] { return PowerPhase() == Phase::loop; }));
    }
    // A flight of about two minutes at x60, landed and logged; then settings and Hobbs changed
    // and the idle return from the main menu stores them.
    void FlyAndChange() {
        Speed(60);
        PowerOn();
        form->TrackBar1->setValue(2250);
        ASSERT_TRUE(WaitFor([] { return State.InFlight == 1; }));
        ASSERT_TRUE(WaitFor([] { return State.FlightMinutes >= 2; }));
        form->TrackBar1->setValue(0);
        ASSERT_TRUE(WaitFor([] { return State.InFlight == 0; }));
        SetField("AlarmRpm", 40000);
        SetField("PulsesPerRev100", 700);
        SetField("Contrast", 40);
        SetField("TakeoffRpm", 12000);
        SetField("HobbsHours", 1234);
        SetField("MaintHours", 88);
        SetField("HobbsCode", 2468);
        form->Image5Click();  // the main menu; the idle return stores
        ASSERT_TRUE(WaitFor([] { return Field("CurrentScreen") == "ScreenMainMenu"; }));
        ASSERT_TRUE(WaitFor([this] { return Field("CurrentScreen") == "ScreenMain"; }));
        Click(form->Button2);  // "OFF"
        ASSERT_TRUE(WaitFor([] { return PowerPhase() == Phase::off; }));
    }

    std::string path;
    std::unique_ptr<Form1> form;
};

TEST_F(Form1Memory, OffByDefaultNothingIsReadOrWritten) {
    EXPECT_FALSE(form->CheckBox4->isChecked());
    EXPECT_EQ(nullptr, form->Memory());
    EXPECT_FALSE(form->Button7->isEnabled());
    FlyAndChange();
    EXPECT_FALSE(fs::exists(path));
    Restart();
    EXPECT_EQ("0", Field("HobbsHours"));
    EXPECT_EQ(0u, Field("FlightLogMinutes").rfind("0,", 0));
}

TEST_F(Form1Memory, TheChoiceIsRememberedAndTakenAtTheNextStart) {
    Keep(true);
    EXPECT_EQ(nullptr, form->Memory());  // not while the program runs
    EXPECT_NE(std::string::npos, Status().find("from the next start")) << Status();
    EXPECT_NE(std::string::npos, Status().find(path)) << Status();
    Restart();
    EXPECT_TRUE(form->CheckBox4->isChecked());
    ASSERT_NE(nullptr, form->Memory());
    EXPECT_EQ(path, form->Memory()->Path());
    EXPECT_TRUE(form->Button7->isEnabled());
    Keep(false);
    EXPECT_NE(nullptr, form->Memory());  // kept until the program ends
    Restart();
    EXPECT_FALSE(form->CheckBox4->isChecked());
    EXPECT_EQ(nullptr, form->Memory());
}

TEST_F(Form1Memory, WhatWasStoredComesBackFieldByFieldAfterTheProgramStartsAgain) {
    Keep(true);
    Restart();
    FlyAndChange();
    std::map<std::string, std::string> before;
    for (const char* name : KEPT) before[name] = Field(name);
    for (const char* name : SETTINGS) before[name] = Field(name);
    EXPECT_NE(0u, before["FlightLogMinutes"].rfind("0,", 0)) << "a flight is logged";
    ASSERT_TRUE(fs::exists(path));
    Restart();
    for (const char* name : KEPT) EXPECT_EQ(before[name], Field(name)) << name;  // at start
    PowerOn();
    for (const char* name : SETTINGS) EXPECT_EQ(before[name], Field(name)) << name;  // with "ON"
    EXPECT_EQ("", Status());
}

TEST_F(Form1Memory, ADamagedMemoryIsNamedKeptAsideAndTheInstrumentStartsFromTheFactory) {
    Keep(true);
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << "TQ5M and then nonsense";
    Restart();
    EXPECT_EQ(0u, Status().rfind("memory " + path + ": ", 0)) << Status() << " / " << path;
    EXPECT_NE(std::string::npos, Status().find(path + ".damaged")) << Status();
    EXPECT_EQ("TQ5M and then nonsense", ReadFile(path + ".damaged"));
    ASSERT_NE(nullptr, form->Memory());  // an empty memory, kept from now on
    PowerOn();
    EXPECT_EQ("45000", Field("AlarmRpm"));
    EXPECT_EQ("0", Field("HobbsHours"));
}

TEST_F(Form1Memory, AMemoryInUseIsSaidAndTheWindowRunsWithout) {
    Keep(true);
    fs::create_directories(fs::path(path).parent_path());
    MemoryFile other(path);
    ASSERT_EQ("", other.Open());
    Restart();
    EXPECT_NE(std::string::npos, Status().find("in use")) << Status();
    EXPECT_EQ(nullptr, form->Memory());
    EXPECT_FALSE(form->Button7->isEnabled());
    FlyAndChange();
    EXPECT_FALSE(fs::exists(path));
}

// The data folder goes while the program runs: the first store that cannot be written is said
// once, and the instrument flies on without memory.
TEST_F(Form1Memory, AMemoryThatCannotBeWrittenIsSaidOnceAndTheInstrumentGoesOn) {
    Keep(true);
    Restart();
    ASSERT_NE(nullptr, form->Memory());
    fs::remove_all(fs::path(path).parent_path());
    int said = 0;
    QObject::connect(form->StatusBar1, &QStatusBar::messageChanged, [&said](const QString& text) {
        if (text.startsWith(QStringLiteral("memory "))) ++said;
    });
    FlyAndChange();
    EXPECT_EQ(1, said);
    EXPECT_FALSE(form->Memory()->On());
    EXPECT_NE("0", Field("HobbsHours"));  // the instrument went on
    EXPECT_FALSE(fs::exists(path));
}

// Answers the question "Forget the memory" once it shows.
void Answer(QMessageBox::StandardButton answer) {
    QTimer::singleShot(0, [answer] {
        ASSERT_TRUE(WaitFor([] { return QApplication::activeModalWidget() != nullptr; }));
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(nullptr, box);
        EXPECT_EQ("ForgetQuestion", box->objectName().toStdString());
        box->button(answer)->click();
    });
}

TEST_F(Form1Memory, ForgettingAsksFirstThenTheInstrumentIsAsFromTheFactory) {
    Keep(true);
    Restart();
    FlyAndChange();
    ASSERT_TRUE(fs::exists(path));
    PowerOn();
    Answer(QMessageBox::No);
    form->Button7->click();
    EXPECT_TRUE(fs::exists(path));
    EXPECT_EQ("1234", Field("HobbsHours"));
    Answer(QMessageBox::Yes);
    form->Button7->click();
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(Phase::off, PowerPhase());
    EXPECT_EQ("0", Field("HobbsHours"));
    EXPECT_FALSE(form->CheckBox3->isChecked());
    EXPECT_NE(std::string::npos, Status().find("forgotten")) << Status();
    // The memory goes on from nothing: the next start finds the factory state.
    Restart();
    EXPECT_EQ("0", Field("HobbsHours"));
    PowerOn();
    EXPECT_EQ("45000", Field("AlarmRpm"));
}

}  // namespace
