#pragma once

#include "Rules.h"

#include <QDialog>

#include <array>

class Dialogs;
class GameFlow;
class GameModel;
class Preferences;
class TShape;

// Sells the colour of one code position for a row, while the active row is 7 or 8.
class Topt : public QDialog {
    Q_OBJECT
public:
    Topt(Dialogs& dialogs, GameModel& game, GameFlow& flow, Preferences& preferences);

private:
    void showSymbols(bool shown);
    // One of the four circles released, by any mouse button: reveals its code position for a row.
    void Shape1MouseUp(TShape* sender);
    // "OK": closes the window.
    void Button1Click();

    Dialogs& dialogs_;
    GameModel& game_;
    GameFlow& flow_;
    // By the code position each reveals.
    std::array<TShape*, CodeLength> circles_ {};
};
