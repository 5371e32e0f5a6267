#pragma once

#include <QDialog>

class BoardView;
class Dialogs;
class TShape;

// Sells the colour of one code position for a row, while the active row is 7 or 8.
class Topt : public QDialog {
    Q_OBJECT
public:
    Topt(Dialogs& dialogs, BoardView& board);

    void setSymbolsShown(bool shown);

private:
    // One of the four circles released, by any mouse button: reveals its code position for a row.
    void Shape1MouseUp(TShape* sender);
    // "OK": closes the window.
    void Button1Click();

    Dialogs& dialogs_;
    BoardView& board_;
};
