/*
 * Hands the command line to RunEditor, whose result becomes the exit status.
 */
#include "windows/Startup.h"

int main(int argc, char** argv)
{
    return RunEditor(argc, argv);
}
