/*
 * Each pointer stays null until its window is created.
 */
#include "board/Forms.h"

TTupfolino* Tupfolino = nullptr;
TInfof* Infof = nullptr;
THilf* Hilf = nullptr;
Topt* opt = nullptr;
TForm1* Form1 = nullptr;
