#pragma once

class Dialogs;
class TRegistry;

// Offers the player a place in the high-score list after a win in row `score`: finds the rank,
// moves the worse entries down, asks for the name and writes the entry. The rank is found once more
// after the prompt, in the list as stored by then and with other games locked out until the write,
// so entries that other games made meanwhile all keep their place; should the entry no longer rank,
// nothing is written. Nothing reaches the store before the last write, so a failure or a kill part-way
// leaves the old list whole. Failures of the store and scores that are not decimal integers come out
// as GameError.
void enterHighScore(TRegistry& registry, Dialogs& dialogs, int score);
