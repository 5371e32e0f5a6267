#pragma once

// SIGTERM and SIGINT end the program as quitting does: its event loop ends, and what follows it runs, so the stores
// write what they still hold. Needs the application object, which owns what this sets up.
void quitOnTerminationSignals();
