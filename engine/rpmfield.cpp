// Reading a typed RPM and saying what became of it, without the heap or printf, so that the
// window and the page take and refuse the same texts with the same words.
#include "engine/rpmfield.h"

#include "lcd/numbertext.h"

namespace {

constexpr bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

RpmEntry ReadTypedRpm(const char* text, std::size_t length) {
    std::size_t begin = 0, end = length;
    while (begin < end && IsSpace(text[begin])) ++begin;
    while (end > begin && IsSpace(text[end - 1])) --end;
    if (begin == end) return {RpmTyped::empty, 0};
    bool negative = false;
    if (text[begin] == '+' || text[begin] == '-') negative = text[begin++] == '-';
    // Counted up to one past the range: every larger number is clamped the same way.
    uint32_t rpm = 0;
    std::size_t digits = 0;
    bool point = false;
    for (std::size_t i = begin; i < end; ++i) {
        const char c = text[i];
        if (c == '.' && !point) {
            point = true;
        } else if (!IsDigit(c)) {
            return {RpmTyped::notANumber, 0};
        } else {
            ++digits;
            if (!point) {
                const uint32_t next = rpm * 10 + static_cast<uint32_t>(c - '0');
                rpm = next > RPM_FIELD_MAX ? RPM_FIELD_MAX + 1 : next;
            }
        }
    }
    if (digits == 0) return {RpmTyped::notANumber, 0};
    if (point) return {RpmTyped::decimals, 0};
    if (negative && rpm != 0) return {RpmTyped::clampedToZero, 0};
    if (rpm > RPM_FIELD_MAX) return {RpmTyped::clampedToMax, SLIDER_MAX};
    return {RpmTyped::taken, PulsesOfRpm(rpm)};
}

void RpmMessageText(RpmTyped how, char (&text)[RPM_MESSAGE_SIZE]) {
    NumberText out(text);
    switch (how) {
    case RpmTyped::taken:
        break;
    case RpmTyped::clampedToZero:
        out.Text("Engine RPM below 0: set to 0");
        break;
    case RpmTyped::clampedToMax:
        out.Text("Engine RPM above ").Number(RPM_FIELD_MAX).Text(": set to ").Number(RPM_FIELD_MAX);
        break;
    case RpmTyped::empty:
    case RpmTyped::notANumber:
    case RpmTyped::decimals:
        out.Text(how == RpmTyped::empty        ? "Engine RPM left empty"
                 : how == RpmTyped::notANumber ? "Engine RPM: not a number"
                                               : "Engine RPM: no decimals")
            .Text("; type a whole number from 0 to ")
            .Number(RPM_FIELD_MAX);
        break;
    }
}
