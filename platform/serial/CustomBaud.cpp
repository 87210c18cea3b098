/*
 * Sets and reads a tty's rate as a plain number through termios2. Both directions start from the
 * settings the kernel holds, and reading turns to a table when the speed bits carry a constant
 * instead of BOTHER.
 */
#include "platform/serial/CustomBaud.h"

#include <asm/ioctls.h>
#include <asm/termbits.h>
#include <cerrno>

extern "C" int ioctl(int fd, unsigned long request, ...);

namespace serial {
namespace {

// Rates of the speed constants; a tty that keeps only the constant (a pseudo-terminal) reports
// no number of its own.
uint32_t ConstantRate(unsigned constant)
{
    struct Rate {
        unsigned constant;
        uint32_t rate;
    };
    static constexpr Rate rates[] = {
        {B50, 50},         {B75, 75},         {B110, 110},       {B134, 134},         {B150, 150},
        {B200, 200},       {B300, 300},       {B600, 600},       {B1200, 1200},       {B1800, 1800},
        {B2400, 2400},     {B4800, 4800},     {B9600, 9600},     {B19200, 19200},     {B38400, 38400},
        {B57600, 57600},   {B115200, 115200}, {B230400, 230400}, {B460800, 460800},   {B500000, 500000},
        {B576000, 576000}, {B921600, 921600}, {B1000000, 1000000}, {B1152000, 1152000}, {B1500000, 1500000},
        {B2000000, 2000000}, {B2500000, 2500000}, {B3000000, 3000000}, {B3500000, 3500000}, {B4000000, 4000000},
    };
    for (const Rate& r : rates) {
        if (r.constant == constant)
            return r.rate;
    }
    // A constant outside the table, B0 among them, gives 0, which GetBaud passes on with a success
    // result.
    return 0;
}

} // namespace

int SetCustomBaud(int fd, uint32_t baud)
{
    termios2 t{};
    if (ioctl(fd, TCGETS2, &t) != 0)
        return errno;
    // The input rate has its own speed bits, IBSHIFT higher. Both sets are cleared first, since
    // BOTHER combined with leftover bits could read as another constant; the other line settings
    // stay as fetched.
    t.c_cflag &= ~(CBAUD | (CBAUD << IBSHIFT));
    t.c_cflag |= BOTHER | (BOTHER << IBSHIFT);
    t.c_ispeed = baud;
    t.c_ospeed = baud;
    return ioctl(fd, TCSETS2, &t) == 0 ? 0 : errno;
}

int GetBaud(int fd, uint32_t& baud)
{
    termios2 t{};
    if (ioctl(fd, TCGETS2, &t) != 0)
        return errno;
    const unsigned constant = t.c_cflag & CBAUD;
    baud = constant == BOTHER ? t.c_ospeed : ConstantRate(constant);
    return 0;
}

} // namespace serial
