#pragma once

#include <QDialog>

// The help window: the rules of the game in three labels that read as one text.
class THilf : public QDialog {
    Q_OBJECT
public:
    explicit THilf(QWidget* parent = nullptr);

private:
    // "OK": closes the window.
    void BitBtn2Click();
};
