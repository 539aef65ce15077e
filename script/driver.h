// The script driver: a fake window whose event pump runs the script's commands.
#pragma once
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "script/scriptlines.h"
#include "script/session.h"
#include "engine/instrument.h"

// As in the real window, the power cycle blocks inside "ON" and hands out control only through
// PumpMessages and MainLoopStarting; so commands run at the top level while the instrument is
// off, and from inside those two calls while it is on.
class ScriptWindow : public WindowSeam {
public:
    // With `progress`, long commands show a progress line on `err`.
    ScriptWindow(std::FILE* script, std::FILE* out, std::FILE* err, bool progress = false);
    ~ScriptWindow() override;
    ScriptWindow(const ScriptWindow&) = delete;
    ScriptWindow& operator=(const ScriptWindow&) = delete;

    // Runs the whole script; the program's exit status.
    int Run();
    // A look at the state after every event (the random-use check); none in tq5-script.
    void SetCheck(EventCheck* check) { session.check = check; }
    // The line being run, or the last one run, counted from 1.
    uint64_t Line() const { return session.line; }

    uint32_t SliderPosition() override { return session.slider; }
    bool KeyFastChecked() override { return session.keyFast; }
    void HideLcdImage() override {}
    void ShowLcdImage() override {}
    void PresentLcd() override;
    void PumpMessages() override;
    std::chrono::nanoseconds MonotonicNow() override { return session.clock.Now(); }
    void WaitForEvents(std::chrono::nanoseconds deadline) override;
    void MainLoopStarting() override;

private:
    Outcome RunNextLine();
    // Runs commands until one hands control back to the power cycle, or the script ends.
    void RunUntilResume();

    Session session;
    LineReader reader;
    std::vector<std::string_view> words;
    std::string error;
};
