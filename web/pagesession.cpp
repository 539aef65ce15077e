// The page's session: everything the user does, recorded from program start in the instrument's
// own time (engine/recording.h), and saved as a script with the picture its `match` line names,
// both handed to session.js to download. The page adds what the engine cannot know: the time of
// day and the speed (notes from session.js), and the refusals.
#include <emscripten.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/instrument.h"
#include "engine/recording.h"
#include "web/page.h"
#include "web/pagepng.h"

namespace {

// The scale tq5-script's `shot` writes at.
constexpr int PICTURE_SCALE = 2;

SessionRecording recording;
std::vector<char> input;
std::string script;
std::vector<uint8_t> picture;
std::string why;

const char* NOT_WITH_MEMORY =
    "while the instrument's memory is kept: a script starts without memory, so it would not play "
    "back the same (turn the memory off and load the page again)";

std::string Input(int bytes) {
    return {input.data(), static_cast<std::size_t>(bytes > 0 ? bytes : 0)};
}

}  // namespace

extern "C" {

// Program start: the recording begins with the runner.
EMSCRIPTEN_KEEPALIVE void PageSessionStart() {
    PageLive().Instrument().Record(&recording);
    recording.StartFromProgramStart();
}

// Room for a note or a name; session.js writes its bytes there.
EMSCRIPTEN_KEEPALIVE char* PageSessionInput(int bytes) {
    input.assign(static_cast<std::size_t>(bytes > 0 ? bytes : 0), '\0');
    return input.data();
}
// A comment at this point of the script: the time of day, the speed.
EMSCRIPTEN_KEEPALIVE void PageSessionNote(int bytes) {
    std::string text = Input(bytes);
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';  // one comment line
    recording.Note(text);
}

// The session so far as the script and the picture of the frame it ends on, the input holding the
// script's header (comment lines) and then, after `headerBytes`, the picture's name. 1 when saved:
// PageSessionScript and PageSessionPicture hold them; 0 when refused: PageSessionWhy says why.
// The recording goes on either way.
EMSCRIPTEN_KEEPALIVE int PageSessionSave(int headerBytes, int nameBytes) {
    const std::string all = Input(headerBytes + nameBytes);
    const std::string header = all.substr(0, static_cast<std::size_t>(headerBytes));
    const std::string name = all.substr(static_cast<std::size_t>(headerBytes));
    if (PageMemoryInUse()) {
        why = std::string("a session cannot be saved ") + NOT_WITH_MEMORY;
        return 0;
    }
    if (!FitsInScriptLine(name)) {
        why = "the picture's name holds a quote or a control character";
        return 0;
    }
    const Frame frame = ShownFrame();
    script = header + recording.Script() + SessionRecording::Ending(name);
    picture = LcdPngBytes(frame.lcd, frame.colours, PICTURE_SCALE);
    return 1;
}
EMSCRIPTEN_KEEPALIVE const char* PageSessionScript() {
    return script.c_str();
}
EMSCRIPTEN_KEEPALIVE const uint8_t* PageSessionPicture() {
    return picture.data();
}
EMSCRIPTEN_KEEPALIVE int PageSessionPictureBytes() {
    return static_cast<int>(picture.size());
}
EMSCRIPTEN_KEEPALIVE const char* PageSessionWhy() {
    return why.c_str();
}

// "New recording": from the instrument as it is now, or refused (PageSessionWhy says why).
EMSCRIPTEN_KEEPALIVE int PageSessionNew() {
    if (PageMemoryInUse()) {
        why = std::string("a recording cannot start ") + NOT_WITH_MEMORY;
        return 0;
    }
    return recording.StartFromHere(why, PageLive().Instrument()) ? 1 : 0;
}

}  // extern "C"
