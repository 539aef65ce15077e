// The driver reads a line, runs it to its end (a wait's steps and cycles, "ON"'s splash), and
// reads the next: the runner does the instrument's work, the commands only say which.
#include "script/driver.h"

#include "engine/hookcalls.h"
#include "engine/instrument.h"
#include "engine/memoryfile.h"
#include "script/commands.h"

ScriptDriver::ScriptDriver(std::FILE* script, std::FILE* out, std::FILE* err, bool progress)
    : reader(script) {
    ResetProgram();
    session.out = out;
    session.err = err;
    session.progress = Progress(progress ? err : nullptr);
}

void ScriptDriver::UseMemory(MemoryFile* file) {
    memory = file;
    AttachMemory(file);
}

int ScriptDriver::Run() {
    while (RunNextLine() != Outcome::stop) {
    }
    return session.status;
}

Outcome ScriptDriver::RunNextLine() {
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
    if (memory) {
        const std::string message = memory->TakeMessage();
        if (!message.empty()) std::fprintf(session.err, "tq5-script: %s\n", message.c_str());
    }
    if (outcome == Outcome::stop) return Outcome::stop;
    return session.Checked(EventCheck::Moment::command);
}
