#pragma once
// Puts every process-wide state of the program back as it is before start-up, so that the windows
// can be created again in the same process.
void ResetProgramState();
