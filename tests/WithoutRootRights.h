#pragma once

#include <sys/types.h>
#include <unistd.h>

namespace testdata {

// Permissions do not stop root, and tests may well run as root (in containers they do). For the
// scope, the process acts as the unprivileged user "nobody", so a file without read rights cannot
// be read and a folder without write rights takes no new files. Made after any folder the test
// cleans up, so that root removes it again.
class WithoutRootRights {
public:
    WithoutRootRights() {
        if (::geteuid() == 0) dropped = ::seteuid(kNobody) == 0;
    }
    ~WithoutRootRights() {
        if (dropped && ::seteuid(0) != 0) dropped = false;
    }
    WithoutRootRights(const WithoutRootRights&) = delete;
    WithoutRootRights& operator=(const WithoutRootRights&) = delete;

private:
    static constexpr uid_t kNobody = 65534;
    bool dropped = false;
};

}  // namespace testdata
