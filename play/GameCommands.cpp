#include "GameCommands.h"

#include "Dialogs.h"
#include "GameFlow.h"
#include "GameModel.h"
#include "Language.h"
#include "Preferences.h"
#include "WindowOpener.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>

#include <algorithm>

// What a command reaches when it runs.
struct CommandTargets {
    GameFlow& flow;
    WindowOpener& windows;
    Preferences& preferences;
};

struct GameCommands::Command {
    const char* name;
    // In the board's context, where the texts have always been.
    const char* text;
    Menu menu;
    bool separatorBefore;
    QKeyCombination key;
    // Runs the command; a checkable command is told the state the player gave it. The row without one is the
    // menu of languages.
    void (*run)(CommandTargets& targets, bool checked);
    // Whether the command may be used; null for always. Asked again whenever a game starts or is decided.
    bool (*enabled)(const GameModel& game);
    // The choice a checkable command shows; null for a plain command.
    bool (*checked)(const Preferences& preferences);
    // What the menu says of the command while the pointer rests on it; null for nothing.
    const char* toolTip = nullptr;
};

namespace {

constexpr QKeyCombination NoKey {};

const char* const MenuTitles[] = {
    QT_TRANSLATE_NOOP("TTupfolino", "&Spiel"),
    QT_TRANSLATE_NOOP("TTupfolino", "&Extras"),
    QT_TRANSLATE_NOOP("TTupfolino", "?"),
};

QString boardText(const char* source)
{
    return QCoreApplication::translate("TTupfolino", source);
}

// The commands in the order of their menus.
const GameCommands::Command Commands[] = {
    {"ns", QT_TRANSLATE_NOOP("TTupfolino", "Neues Spiel"), GameCommands::Menu::Game, false, Qt::Key_F2,
     [](CommandTargets& on, bool) { on.flow.newGame(); }, nullptr, nullptr},
    {"SpielNummer1", QT_TRANSLATE_NOOP("TTupfolino", "Spiel Nummer …"), GameCommands::Menu::Game, false, NoKey,
     [](CommandTargets& on, bool) { on.flow.chooseGame(); }, nullptr, nullptr},
    {"Tagesraetsel1", QT_TRANSLATE_NOOP("TTupfolino", "Tagesrätsel"), GameCommands::Menu::Game, false, NoKey,
     [](CommandTargets& on, bool) { on.flow.dailyPuzzle(); }, nullptr, nullptr},
    {"ErgebnisKopieren1", QT_TRANSLATE_NOOP("TTupfolino", "Ergebnis kopieren"), GameCommands::Menu::Game, false, NoKey,
     [](CommandTargets& on, bool) { on.flow.copyResult(); },
     [](const GameModel& game) { return game.hasResultToShare(); }, nullptr},
    {"Beenden1", QT_TRANSLATE_NOOP("TTupfolino", "Beenden"), GameCommands::Menu::Game, true,
     QKeyCombination(Qt::CTRL, Qt::Key_Q), [](CommandTargets& on, bool) { on.windows.quit(); }, nullptr, nullptr},
    {"Hinweis1", QT_TRANSLATE_NOOP("TTupfolino", "Hinweis"), GameCommands::Menu::Extras, false, NoKey,
     [](CommandTargets& on, bool) { on.windows.showHint(); }, nullptr, nullptr},
    {"Highscors1", QT_TRANSLATE_NOOP("TTupfolino", "Highscors"), GameCommands::Menu::Extras, false, NoKey,
     [](CommandTargets& on, bool) { on.windows.showHighScores(); }, nullptr, nullptr},
    {"Farbsymbole1", QT_TRANSLATE_NOOP("TTupfolino", "Farbsymbole"), GameCommands::Menu::Extras, false, NoKey,
     [](CommandTargets& on, bool checked) { on.preferences.setSymbolsShown(checked); }, nullptr,
     [](const Preferences& preferences) { return preferences.symbolsShown(); }},
    {"Statistik1", QT_TRANSLATE_NOOP("TTupfolino", "Statistik"), GameCommands::Menu::Extras, false, NoKey,
     [](CommandTargets& on, bool) { on.windows.showStatistics(); }, nullptr, nullptr},
    {"Denkhilfe1", QT_TRANSLATE_NOOP("TTupfolino", "Denkhilfe"), GameCommands::Menu::Extras, false, Qt::Key_F3,
     [](CommandTargets& on, bool checked) { on.preferences.setCoachShown(checked); }, nullptr,
     [](const Preferences& preferences) { return preferences.coachShown(); }},
    {"StrengerModus1", QT_TRANSLATE_NOOP("TTupfolino", "Strenger Modus"), GameCommands::Menu::Extras, false, NoKey,
     [](CommandTargets& on, bool checked) { on.preferences.setStrict(checked); }, nullptr,
     [](const Preferences& preferences) { return preferences.strict(); },
     QT_TRANSLATE_NOOP("TTupfolino", "Gilt ab dem nächsten Spiel, wenn schon eine Reihe geprüft ist.")},
    {"Sprache1", QT_TRANSLATE_NOOP("TTupfolino", "Sprache"), GameCommands::Menu::Extras, false, NoKey, nullptr, nullptr,
     nullptr},
    {"Hilfe2", QT_TRANSLATE_NOOP("TTupfolino", "Hilfe"), GameCommands::Menu::Help, false, Qt::Key_F1,
     [](CommandTargets& on, bool) { on.windows.showHelp(); }, nullptr, nullptr},
    {"Info1", QT_TRANSLATE_NOOP("TTupfolino", "Info"), GameCommands::Menu::Help, false, NoKey,
     [](CommandTargets& on, bool) { on.windows.showAbout(); }, nullptr, nullptr},
};

} // namespace

GameCommands::GameCommands(GameModel& game, GameFlow& flow, Preferences& preferences, WindowOpener& windows,
                           Dialogs& dialogs)
    : game_(game)
    , flow_(flow)
    , preferences_(preferences)
    , windows_(windows)
    , dialogs_(dialogs)
{
    addCommands();
    retranslate();
}

GameCommands::~GameCommands() = default;

void GameCommands::addCommands()
{
    for (const Command& command : Commands) {
        auto* action = new QAction(this);
        action->setObjectName(QLatin1String(command.name));
        commands_.append({&command, action});
        if (!command.run) {
            addLanguages(*action);
            continue;
        }
        action->setCheckable(command.checked != nullptr);
        connect(action, &QAction::triggered, this, [this, &command](bool checked) {
            guarded(dialogs_, [this, &command, checked] {
                CommandTargets targets {flow_, windows_, preferences_};
                command.run(targets, checked);
            });
        });
    }
    connect(&game_, &GameModel::newGameStarted, this, &GameCommands::enableAll);
    connect(&game_, &GameModel::decided, this, &GameCommands::enableAll);
    connect(&preferences_, &Preferences::symbolsShownChanged, this, &GameCommands::enableAll);
    connect(&preferences_, &Preferences::coachShownChanged, this, &GameCommands::enableAll);
    connect(&preferences_, &Preferences::strictChanged, this, &GameCommands::enableAll);
    enableAll();
}

void GameCommands::enableAll()
{
    for (const auto& [command, action] : std::as_const(commands_)) {
        if (command->enabled)
            action->setEnabled(command->enabled(game_));
        if (command->checked)
            action->setChecked(command->checked(preferences_));
    }
}

// Each language by its own name, so that a player who cannot read the current one still finds theirs.
void GameCommands::addLanguages(QAction& menu)
{
    languageMenu_ = &menu;
    languages_ = new QActionGroup(this);
    for (const QString& language : QStringList {QString()} + shippedLanguages()) {
        auto* item = new QAction(language.isEmpty() ? QString() : languageName(language), languages_);
        item->setObjectName(QStringLiteral("Sprache_") + (language.isEmpty() ? QStringLiteral("System") : language));
        item->setCheckable(true);
        item->setData(language);
    }
    connect(languages_, &QActionGroup::triggered, this, [this](QAction* item) {
        guarded(dialogs_, [this, item] { preferences_.setLanguage(item->data().toString()); });
    });
    connect(&preferences_, &Preferences::languageChanged, this, &GameCommands::showLanguage);
    showLanguage(preferences_.language());
}

// A stored language the game does not have is the system's.
void GameCommands::showLanguage(const QString& language)
{
    const QList<QAction*> items = languages_->actions();
    const auto chosen = std::ranges::find(items, QVariant(language), &QAction::data);
    (chosen == items.cend() ? items.constFirst() : *chosen)->setChecked(true);
}

QString GameCommands::title(Menu menu) const
{
    return boardText(MenuTitles[static_cast<int>(menu)]);
}

QList<QAction*> GameCommands::actions(Menu menu) const
{
    QList<QAction*> actions;
    for (const auto& [command, action] : commands_) {
        if (command->menu != menu)
            continue;
        if (command->separatorBefore)
            actions << nullptr;
        actions << action;
    }
    return actions;
}

QList<std::pair<QKeySequence, QAction*>> GameCommands::keys() const
{
    QList<std::pair<QKeySequence, QAction*>> keys;
    for (const auto& [command, action] : commands_) {
        if (command->key != NoKey)
            keys.append({QKeySequence(command->key), action});
    }
    return keys;
}

QAction* GameCommands::action(const QString& objectName) const
{
    const auto found =
        std::ranges::find(commands_, objectName, [](const auto& entry) { return entry.second->objectName(); });
    return found == commands_.cend() ? nullptr : found->second;
}

void GameCommands::retranslate()
{
    for (const auto& [command, action] : std::as_const(commands_)) {
        action->setText(boardText(command->text));
        if (command->toolTip)
            action->setToolTip(boardText(command->toolTip));
    }
    languages_->actions().constFirst()->setText(boardText(QT_TRANSLATE_NOOP("TTupfolino", "Wie das System")));
}
