#pragma once
// Line rates that have no standard speed constant, through the kernel's second termios interface.
// Kept in a unit of its own: its header cannot be combined with <termios.h>.
#include <cstdint>

namespace serial {

// Sets input and output rate of the tty to any number of bits per second. Returns 0 or errno.
int SetCustomBaud(int fd, uint32_t baud);

// The output rate of the tty in bits per second, standard or not. Returns 0 or errno.
int GetBaud(int fd, uint32_t& baud);

} // namespace serial
