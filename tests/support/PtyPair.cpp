/*
 * Opens a pseudo-terminal master, unlocks its slave and moves bytes through the master with
 * blocking calls; FMaster is -1 once closed.
 */
#include "tests/support/PtyPair.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <stdexcept>

PtyPair::PtyPair()
{
    FMaster = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (FMaster < 0 || grantpt(FMaster) != 0 || unlockpt(FMaster) != 0)
        throw std::runtime_error("no pseudo-terminal");
    FSlavePath = ptsname(FMaster);
}

PtyPair::~PtyPair() { CloseMaster(); }

void PtyPair::Write(const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        // The terminal may take only part of the bytes, so the rest is offered again.
        ssize_t n = ::write(FMaster, bytes.data() + done, bytes.size() - done);
        if (n <= 0)
            throw std::runtime_error("pty write failed");
        done += size_t(n);
    }
}

std::string PtyPair::Read(size_t count, int timeoutMs)
{
    std::string got;
    while (got.size() < count) {
        pollfd p{FMaster, POLLIN, 0};
        // The timeout starts anew for each wait; what came before it is still returned.
        if (poll(&p, 1, timeoutMs) <= 0)
            break;
        char buffer[4096];
        ssize_t n = ::read(FMaster, buffer, std::min(sizeof buffer, count - got.size()));
        if (n <= 0)
            break;
        got.append(buffer, size_t(n));
    }
    return got;
}

void PtyPair::CloseMaster()
{
    if (FMaster >= 0)
        ::close(FMaster);
    // Lets the destructor follow an explicit close without closing twice.
    FMaster = -1;
}
