// Ending a script on an error.
#include "script/session.h"

Outcome Session::Fail(int exitStatus, std::string_view what) {
    std::fprintf(err, "line %llu: %.*s\n", static_cast<unsigned long long>(line),
                 static_cast<int>(what.size()), what.data());
    status = exitStatus;
    finished = true;
    return Outcome::stop;
}
