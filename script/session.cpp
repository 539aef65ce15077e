// Ending a script on an error, and output that could not be written counted as one.
#include "script/session.h"

#include <cerrno>
#include <cstring>
#include <string>

Outcome Session::Fail(int exitStatus, std::string_view what) {
    progress.Finish();  // a progress line is erased before the reason is shown
    std::fprintf(err, "line %llu: %.*s\n", static_cast<unsigned long long>(line),
                 static_cast<int>(what.size()), what.data());
    status = exitStatus;
    finished = true;
    return Outcome::stop;
}

// The stream keeps its error once a write has failed, so a failure in any earlier write of the
// command shows here too; the flush that retries the buffered bytes gives the cause.
Outcome Session::Written() {
    errno = 0;
    if (std::fflush(out) == 0 && !std::ferror(out)) return Outcome::next;
    const int cause = errno != 0 ? errno : EIO;
    return Fail(EXIT_OUTPUT_LOST,
                std::string("cannot write standard output: ") + std::strerror(cause));
}

Outcome Session::Checked(EventCheck::Moment moment) {
    std::string broken;
    if (!check || finished || check->Holds(moment, broken)) return Outcome::next;
    return Fail(EXIT_EXPECT_FAILED, broken);
}

bool Session::After(RunWatch::Moment moment) {
    using Moment = EventCheck::Moment;
    switch (moment) {
    case RunWatch::Moment::step:
        if (progress.Counts(Progress::Unit::step)) progress.Step();
        return Checked(Moment::step) == Outcome::next;
    case RunWatch::Moment::cycle:
        if (progress.Counts(Progress::Unit::cycle)) progress.Step();
        return Checked(Moment::cycle) == Outcome::next;
    case RunWatch::Moment::splashFrame:
        break;
    }
    return Checked(Moment::splashFrame) == Outcome::next;
}
