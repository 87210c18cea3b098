#pragma once
// The refresh of the windows from the device image: after a read-all, a channel chosen in the
// equaliser or crossover window, an equaliser reset and at start-up. While it runs RefreshBusy and
// SuppressChange are set, so no change handler of a refreshed control sends or stores anything;
// both flags come back to 0 however the refresh ends, an exception included.

// Refreshes every bound control of one channel (1 to 12), of the system row (0), or of every row
// with the system-wide displays (20).
void RefreshFromParams(int channel);
