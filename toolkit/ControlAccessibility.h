#pragma once

// Screen readers hear the game's own controls: a shape tells its role and state, and a bevel line is a separator.
// Installed once, by the first control that needs it.
void installAccessibleControls();
