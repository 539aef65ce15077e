// The inverted driver: "ON" runs the engine's loop, and the loop calls back here between cycles.
#include "script/driver.h"

#include <cstring>
#include <string>

#include "core/hooks.h"
#include "script/commands.h"
#include "engine/instrument.h"
#include "engine/lcdpanel.h"
#include "engine/readout.h"

// The window stands for the program: the hooks are counted from its start.
ScriptWindow::ScriptWindow(std::FILE* script, std::FILE* out, std::FILE* err, bool progress)
    : reader(script) {
    session.out = out;
    session.err = err;
    session.progress = Progress(progress ? err : nullptr);
    AttachFrontEnd(this);
    StartCountingHooks();
}

ScriptWindow::~ScriptWindow() {
    if (ShellWindow == this) AttachFrontEnd(nullptr);
    HookObserver = nullptr;
}

int ScriptWindow::Run() {
    while (RunNextLine() != Outcome::stop) {
    }
    return session.status;
}

void ScriptWindow::PresentLcd() {
    std::memcpy(session.shownLcd, LcdBuffer, LCD_BYTES);
    session.shownColours = LcdPanelColours();
}

// Called after every splash frame and every cycle: first the rest of a `cycle` or `wait`, then
// the next commands.
void ScriptWindow::PumpMessages() {
    using Moment = EventCheck::Moment;
    if (session.Checked(session.inSplash ? Moment::splashFrame : Moment::cycle) == Outcome::stop) {
        RequestClose();
        return;
    }
    if (session.inSplash) return;  // no command runs during the splash: its waits move the time
    if (session.cyclesLeft > 0) {
        session.progress.Step();
        if (--session.cyclesLeft > 0) return;
    }
    if (session.waitStepsLeft > 0) {
        --session.waitStepsLeft;
        if (session.Step() == Outcome::stop) RequestClose();
        return;
    }
    session.progress.Finish();
    RunUntilResume();
}

// The splash's wait for a frame's time: the virtual time moves on to the deadline, and the timers
// of a 100 ms mark it reaches tick here, after that frame's picture and before its measurement.
void ScriptWindow::WaitForEvents(std::chrono::nanoseconds deadline) {
    const auto time = std::chrono::ceil<std::chrono::milliseconds>(deadline);
    while (session.clock.NextStep() <= time) {
        session.clock.Step();
        if (session.Checked(EventCheck::Moment::step) == Outcome::stop) {
            RequestClose();
            return;
        }
    }
    session.clock.AdvanceTo(time);
}

void ScriptWindow::MainLoopStarting() {
    session.inSplash = false;
    RunUntilResume();
}

// At the end of the script, or on an error, the power cycle is closed like the window: the loop
// ends after this cycle and "ON" returns to the top level, which then stops.
void ScriptWindow::RunUntilResume() {
    for (;;) {
        const Outcome outcome = RunNextLine();
        if (outcome == Outcome::resume) return;
        if (outcome == Outcome::stop) {
            RequestClose();
            return;
        }
    }
}

Outcome ScriptWindow::RunNextLine() {
    if (session.finished) return Outcome::stop;
    const LineReader::Result result = reader.Next();
    session.line = reader.LineNumber();
    switch (result) {
    case LineReader::Result::end:
        session.finished = true;
        return Outcome::stop;
    case LineReader::Result::tooLong:
    case LineReader::Result::readError:
        return session.Fail(EXIT_BAD_INPUT, reader.Failure(result));
    case LineReader::Result::line:
        break;
    }
    if (!SplitWords(reader.Line(), words, error)) return session.Fail(EXIT_BAD_INPUT, error);
    if (words.empty()) return Outcome::next;
    const Outcome outcome = RunCommand(session, words);
    if (outcome == Outcome::stop) return outcome;
    return session.Checked(EventCheck::Moment::command) == Outcome::stop ? Outcome::stop : outcome;
}
