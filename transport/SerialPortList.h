#pragma once
// The list of the system's serial ports.
#include <string>
#include <vector>

// Replaces Ports with the names of the system's serial ports, sorted without regard to case. Raises
// ESerialPort 23 with the system code when the system keeps no list of ports.
void EnumeratePorts(std::vector<std::string>& Ports);
