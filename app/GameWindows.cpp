/*
 * Builds the five windows in start-up order, board first, giving each only the services its
 * constructor takes, and deletes them in reverse order, then sets each program-wide name back to
 * null.
 */
#include "app/GameWindows.h"

#include "board/Forms.h"
#include "board/Hinweis.h"
#include "board/steck.h"
#include "info/Hilfe.h"
#include "info/Info.h"
#include "scores/Hig.h"

GameWindows::GameWindows(const GameServices& services)
{
    Tupfolino = new TTupfolino(services.dialogs, services.sound, services.random);
    Infof = new TInfof;
    Hilf = new THilf;
    opt = new Topt(services.dialogs);
    Form1 = new TForm1(services.dialogs);
}

GameWindows::~GameWindows()
{
    delete Form1;
    delete opt;
    delete Hilf;
    delete Infof;
    delete Tupfolino;
    Form1 = nullptr;
    opt = nullptr;
    Hilf = nullptr;
    Infof = nullptr;
    Tupfolino = nullptr;
}
