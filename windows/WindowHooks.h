#pragma once
// The model's calls into the windows (the refresh's retargeting, bypass button, distances, preset
// lists, caption, routing, device number, lock and curves) and the curve drawing's look-up of
// bound controls, connected to the windows' own routines once the windows exist.
void ConnectWindowHooks();

// Empties those hooks again, before the windows are destroyed.
void DisconnectWindowHooks();
