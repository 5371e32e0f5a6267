#pragma once

class TTupfolino;
class TInfof;
class THilf;
class Topt;
class TForm1;

// The five windows live from start-up to the end of the program, and each reaches the others
// through these references. They are set once, when the windows are created.
extern TTupfolino* Tupfolino;
extern TInfof* Infof;
extern THilf* Hilf;
extern Topt* opt;
extern TForm1* Form1;
