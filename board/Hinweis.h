#pragma once

#include <QDialog>

class Dialogs;
class TShape;

// Sells the colour of one code position for a row, while the active row is 7 or 8.
class Topt : public QDialog {
    Q_OBJECT
public:
    explicit Topt(Dialogs& dialogs);

private:
    void Shape1MouseUp(TShape* sender);
    void Button1Click();

    Dialogs& dialogs_;
};
