#include "Hig.h"

#include "Controls.h"
#include "Dialogs.h"
#include "Forms.h"
#include "HighScoreList.h"
#include "ScoreList.h"

#include <QShowEvent>

#include <array>

namespace {

constexpr std::array RankTops {15, 31, 47, 63, 79, 95, 111, 127, 143, 159};
constexpr std::array NameTops {16, 32, 47, 63, 79, 96, 111, 128, 143, 160};
constexpr std::array ScoreTops {17, 32, 48, 64, 80, 95, 112, 128, 143, 161};
constexpr std::array RuleTops {29, 44, 59, 75, 93, 108, 124, 141, 156};
// The names stood at lefts from 31 to 35 and the scores at 174 or 175, placed by hand; one column each
// reads the same and lines up.
constexpr int NameLeft = 33;
constexpr int ScoreLeft = 175;
static_assert(RankTops.size() == MaxHighScores && NameTops.size() == MaxHighScores && ScoreTops.size() == MaxHighScores
              && RuleTops.size() == MaxHighScores - 1);

QString nameLabel(int rank)
{
    return QStringLiteral("n%1").arg(rank);
}

// The first score label is called P1, the others p2 to p10; the lookup ignores case.
QString scoreLabel(int rank)
{
    return QStringLiteral("p%1").arg(rank);
}

} // namespace

TForm1::TForm1(Dialogs& dialogs, const HighScoreList& highScores)
    : dialogs_(dialogs)
    , highScores_(highScores)
{
    setUpForm(*this, QStringLiteral("Form1"), QString());
    placeOnScreen(*this, QPoint(187, 151), QSize(298, 254));

    auto* p = new TPanel(QStringLiteral("p"), QStringLiteral("p"), QRect(24, 16, 242, 177), this);
    new TBevel(QRect(2, 14, 239, 2), p);
    for (int top : RuleTops)
        new TBevel(QRect(0, top, p->width(), 2), p);
    new TBevel(QRect(28, 0, 2, p->height()), p);
    new TBevel(QRect(169, 0, 2, p->height()), p);

    auto* names = new TLabel(QStringLiteral("Label1"), QString(), QPoint(80, 2), p);
    auto* rows = new TLabel(QStringLiteral("Label2"), QString(), QPoint(176, 2), p);
    for (int rank = 1; rank <= MaxHighScores; ++rank) {
        const auto row = static_cast<std::size_t>(rank - 1);
        new TLabel(QStringLiteral("Label%1").arg(rank + 2), QString::number(rank), QRect(11, RankTops[row], 14, 13), p);
        new TLabel(nameLabel(rank), QString(), QPoint(NameLeft, NameTops[row]), p);
        new TLabel(rank == 1 ? QStringLiteral("P1") : scoreLabel(rank), QStringLiteral("0"),
                   QPoint(ScoreLeft, ScoreTops[row]), p);
    }

    auto* BitBtn1 = new TBitBtn(QStringLiteral("BitBtn1"), QString(), QRect(112, 200, 75, 25), this);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { guarded(dialogs_, [this] { BitBtn1Click(); }); });

    keepTranslated(*this, [this, names, rows, BitBtn1] {
        setWindowTitle(tr("Highscorliste"));
        names->setCaption(tr("Namen"));
        rows->setCaption(tr("Zeilen"));
        // A rank the list has filled shows its entry, whatever the language.
        for (int rank = 1; rank <= MaxHighScores; ++rank) {
            if (!shownRanks_.test(std::size_t(rank - 1)))
                component<TLabel>(*this, nameLabel(rank)).setCaption(tr("Niemand"));
        }
        //: The close button's caption: the name the window's designer forgot to replace, kept as it always was.
        BitBtn1->setText(tr("BitBtn1"));
    });
}

void TForm1::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous showings come from the window system, such as a restore from the taskbar; only
    // the game showing the window reads the list again.
    if (!event->spontaneous())
        guarded(dialogs_, [this] { FormShow(); });
}

void TForm1::FormShow()
{
    highScores_.readEach([this](int rank, const QString& entry) {
        component<TLabel>(*this, scoreLabel(rank)).setCaption(scoreText(entry));
        component<TLabel>(*this, nameLabel(rank)).setCaption(nameText(entry));
        shownRanks_.set(std::size_t(rank - 1));
    });
}

void TForm1::BitBtn1Click()
{
    close();
}
