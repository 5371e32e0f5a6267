#include "QuitSignals.h"

// The game is a windowed program without a console, so no console control event reaches it; Windows asks it to end by
// closing its windows, which ends the event loop as quitting does.
void quitOnTerminationSignals() { }
