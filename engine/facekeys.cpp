// The tooltips with their keyboard keys, written without the heap, so the window and the page
// (through the layout generator) show the same words.
#include "engine/facekeys.h"

#include "lcd/numbertext.h"

void ControlHintText(const ControlPlace& place, char (&text)[CONTROL_HINT_SIZE]) {
    NumberText out(text);
    if (!place.hint) return;
    out.Text(place.hint);
    if (place.key == keyNone) return;
    int found = 0;
    for (const FaceKey& k : FACE_KEYS)
        if (k.key == place.key) ++found;
    out.Text(found == 1 ? "; key: " : "; keys: ");
    int written = 0;
    for (const FaceKey& k : FACE_KEYS) {
        if (k.key != place.key) continue;
        if (written++ > 0) out.Text(", ");
        out.Text(k.name);
    }
}
