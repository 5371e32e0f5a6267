#pragma once

#include "RecordingSoundPlayer.h"
#include "ScriptedDialogs.h"
#include "ScriptedRandom.h"
#include "TemporaryStore.h"

#include "app/GameWindows.h"
#include "board/Forms.h"
#include "board/Rules.h"
#include "board/steck.h"
#include "toolkit/Controls.h"

#include <QTest>

#include <memory>

// The real windows, started as the program starts them, with the player's side played by doubles.
// The high-score store lives in a temporary folder for as long as the fixture does.
class Game {
public:
    QStringList journal;
    ScriptedDialogs dialogs {journal};
    RecordingSoundPlayer sound {journal};
    ScriptedRandom random;

    // Creates the windows and shows the board, which draws `code` (palette numbers 1 to 5) as the
    // first game's secret. The journal then starts empty.
    void start(const QList<int>& code = {1, 2, 3, 4})
    {
        queueCode(code);
        windows_ = std::make_unique<GameWindows>(GameServices {dialogs, sound, random});
        Tupfolino->show();
        journal.clear();
    }

    void queueCode(const QList<int>& code)
    {
        for (int index : code)
            random.numbers << index - 1;
    }

    TTupfolino& board() { return *Tupfolino; }
    TemporaryStore& store() { return store_; }

    template <class T = TShape>
    T& find(const QString& name)
    {
        return component<T>(board(), name);
    }

    void menu(const char* action) { find<QAction>(QLatin1String(action)).trigger(); }

    void select(const char* paletteButton) { QTest::mouseClick(&find<TSpeedButton>(QLatin1String(paletteButton)), Qt::LeftButton); }

    void click(const QString& shape, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(&find(shape), button);
    }

    // Paints a row's circles with palette colours named by their buttons, without looking at sounds.
    void paintRow(int row, const QList<const char*>& buttons)
    {
        for (int k = 0; k < buttons.size(); ++k) {
            select(buttons[k]);
            click(QStringLiteral("p%1").arg(4 * row - 3 + k));
        }
    }

    void check() { QTest::mouseClick(&find<TBitBtn>(QStringLiteral("BitBtn1")), Qt::LeftButton); }

    TColor color(const QString& shape) { return find(shape).brushColor(); }
    int counter() { return board().rowCounter(); }
    QString caption() { return find<TLabel>(QStringLiteral("az")).text(); }

private:
    TemporaryStore store_;
    std::unique_ptr<GameWindows> windows_;
};
