/*
 * Turns the static Commands table into one QAction per row. The constructor runs addCommands,
 * which wires each action to its run function, to a preference it switches, or to the language
 * group; it then runs retranslate to give them text. enableAll asks each row's enabled test again
 * when a game starts or is decided. commands_ pairs each action with its row, and actions(),
 * keys() and retranslate read the rows from there.
 */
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
#include <optional>

// What a command reaches when it runs.
struct CommandTargets {
    GameFlow& flow;
    WindowOpener& windows;
};

// Rows are aggregate-initialised in order, so a row that switches a choice writes nullptr for run
// and enabled to reach choice.
struct GameCommands::Command {
    const char* name;
    // In the board's context, where the texts have always been.
    const char* text;
    Menu menu;
    // actions() puts a null entry, a separator, before such a command.
    bool separatorBefore;
    QKeyCombination key;
    // Runs the command. A row that switches a choice instead runs nothing; the row with neither is the menu of
    // languages.
    void (*run)(CommandTargets& targets) = nullptr;
    // Whether the command may be used; null for always. Asked again whenever a game starts or is decided.
    bool (*enabled)(const GameModel& game) = nullptr;
    // The player's choice the command switches on and off, and shows checked while it is on.
    std::optional<Preferences::Key> choice = {};
    // What the menu says of the command while the pointer rests on it; null for nothing.
    const char* toolTip = nullptr;
};

namespace {

// An empty combination; keys() leaves out rows whose key equals it.
constexpr QKeyCombination NoKey {};

// title() indexes this by the Menu's value, so the order must stay Game, Extras, Help.
const char* const MenuTitles[] = {
    QT_TRANSLATE_NOOP("TTupfolino", "&Spiel"),
    QT_TRANSLATE_NOOP("TTupfolino", "&Extras"),
    QT_TRANSLATE_NOOP("TTupfolino", "?"),
};

// QT_TRANSLATE_NOOP only marks the sources for extraction; the lookup happens here at call time,
// so each retranslate uses the translation now installed.
QString boardText(const char* source)
{
    return QCoreApplication::translate("TTupfolino", source);
}

// The commands in the order of their menus.
const GameCommands::Command Commands[] = {
    {"ns", QT_TRANSLATE_NOOP("TTupfolino", "Neues Spiel"), GameCommands::Menu::Game, false, Qt::Key_F2,
     [](CommandTargets& on) { on.flow.newGame(); }},
    {"SpielNummer1", QT_TRANSLATE_NOOP("TTupfolino", "Spiel Nummer …"), GameCommands::Menu::Game, false, NoKey,
     [](CommandTargets& on) { on.flow.chooseGame(); }},
    {"Tagesraetsel1", QT_TRANSLATE_NOOP("TTupfolino", "Tagesrätsel"), GameCommands::Menu::Game, false, NoKey,
     [](CommandTargets& on) { on.flow.dailyPuzzle(); }},
    {"ErgebnisKopieren1", QT_TRANSLATE_NOOP("TTupfolino", "Ergebnis kopieren"), GameCommands::Menu::Game, false, NoKey,
     [](CommandTargets& on) { on.flow.copyResult(); }, [](const GameModel& game) { return game.hasResultToShare(); }},
    {"Beenden1", QT_TRANSLATE_NOOP("TTupfolino", "Beenden"), GameCommands::Menu::Game, true,
     QKeyCombination(Qt::CTRL, Qt::Key_Q), [](CommandTargets& on) { on.windows.quit(); }},
    {"Hinweis1", QT_TRANSLATE_NOOP("TTupfolino", "Hinweis"), GameCommands::Menu::Extras, false, NoKey,
     [](CommandTargets& on) { on.windows.showHint(); }},
    {"Highscors1", QT_TRANSLATE_NOOP("TTupfolino", "Highscors"), GameCommands::Menu::Extras, false, NoKey,
     [](CommandTargets& on) { on.windows.showHighScores(); }},
    {"Farbsymbole1", QT_TRANSLATE_NOOP("TTupfolino", "Farbsymbole"), GameCommands::Menu::Extras, false, NoKey, nullptr,
     nullptr, Preferences::Key::SymbolsShown},
    {"Statistik1", QT_TRANSLATE_NOOP("TTupfolino", "Statistik"), GameCommands::Menu::Extras, false, NoKey,
     [](CommandTargets& on) { on.windows.showStatistics(); }},
    {"Denkhilfe1", QT_TRANSLATE_NOOP("TTupfolino", "Denkhilfe"), GameCommands::Menu::Extras, false, Qt::Key_F3, nullptr,
     nullptr, Preferences::Key::CoachShown},
    {"StrengerModus1", QT_TRANSLATE_NOOP("TTupfolino", "Strenger Modus"), GameCommands::Menu::Extras, false, NoKey,
     nullptr, nullptr, Preferences::Key::Strict,
     QT_TRANSLATE_NOOP("TTupfolino", "Gilt ab dem nächsten Spiel, wenn schon eine Reihe geprüft ist.")},
    {"Sprache1", QT_TRANSLATE_NOOP("TTupfolino", "Sprache"), GameCommands::Menu::Extras, false, NoKey},
    {"Hilfe2", QT_TRANSLATE_NOOP("TTupfolino", "Hilfe"), GameCommands::Menu::Help, false, Qt::Key_F1,
     [](CommandTargets& on) { on.windows.showHelp(); }},
    {"Info1", QT_TRANSLATE_NOOP("TTupfolino", "Info"), GameCommands::Menu::Help, false, NoKey,
     [](CommandTargets& on) { on.windows.showAbout(); }},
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
    // addCommands must come first: retranslate sets the text of the first item in languages_,
    // which addLanguages creates.
    addCommands();
    retranslate();
}

GameCommands::~GameCommands() = default;

void GameCommands::addCommands()
{
    // Iterating by reference: &command points into the static table, so the pointer in commands_
    // and the one captured by the lambda stay valid.
    for (const Command& command : Commands) {
        auto* action = new QAction(this);
        action->setObjectName(QLatin1String(command.name));
        commands_.append({&command, action});
        if (command.choice) {
            const Preferences::Key key = *command.choice;
            action->setCheckable(true);
            // The triggered state is written to the preference, and the preference in turn sets
            // the check mark through follow, so the menu shows the stored value.
            connect(action, &QAction::triggered, this, [this, key](bool checked) {
                guarded(dialogs_, [this, key, checked] { preferences_.setValue(key, checked); });
            });
            preferences_.follow(key, action, [action](const QVariant& on) { action->setChecked(on.toBool()); });
        } else if (command.run) {
            connect(action, &QAction::triggered, this, [this, &command] {
                guarded(dialogs_, [this, &command] {
                    // Built anew for each run from the references this object holds.
                    CommandTargets targets {flow_, windows_};
                    command.run(targets);
                });
            });
        } else {
            // A row with neither run nor choice is the language menu; its action becomes the
            // menu's entry.
            addLanguages(*action);
        }
    }
    connect(&game_, &GameModel::newGameStarted, this, &GameCommands::enableAll);
    connect(&game_, &GameModel::decided, this, &GameCommands::enableAll);
    enableAll();
}

void GameCommands::enableAll()
{
    for (const auto& [command, action] : std::as_const(commands_)) {
        // Rows without a test are never touched here and keep the action's default enabled state.
        if (command->enabled)
            action->setEnabled(command->enabled(game_));
    }
}

// Each language by its own name, so that a player who cannot read the current one still finds theirs.
void GameCommands::addLanguages(QAction& menu)
{
    languageMenu_ = &menu;
    languages_ = new QActionGroup(this);
    // The empty code comes first and stands for the system's language; with shipped languages de
    // and en, the items are "", de and en, named Sprache_System, Sprache_de and Sprache_en.
    for (const QString& language : QStringList {QString()} + shippedLanguages()) {
        auto* item = new QAction(languages_);
        item->setObjectName(QStringLiteral("Sprache_") + (language.isEmpty() ? QStringLiteral("System") : language));
        // A QActionGroup is exclusive by default, so checking one item unchecks the rest.
        item->setCheckable(true);
        item->setData(language);
    }
    // The chosen code is stored as the preference; showLanguage then moves the check mark when
    // follow reports the new value.
    connect(languages_, &QActionGroup::triggered, this, [this](QAction* item) {
        guarded(dialogs_, [this, item] { preferences_.setValue(Preferences::Key::Language, item->data()); });
    });
    preferences_.follow(Preferences::Key::Language, this,
                        [this](const QVariant& language) { showLanguage(language.toString()); });
}

void GameCommands::nameLanguages()
{
    if (languagesNamed_)
        return;
    // sliced(1) skips the system item, whose text depends on the current language and is set in
    // retranslate instead.
    for (QAction* item : languages_->actions().sliced(1))
        item->setText(languageName(item->data().toString()));
    languagesNamed_ = true;
}

// A stored language the game does not have is the system's.
void GameCommands::showLanguage(const QString& language)
{
    const QList<QAction*> items = languages_->actions();
    // A stored "fr" that is not shipped finds no match, so the system item is checked; an empty
    // value matches the system item directly.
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
        // A null entry tells the window to insert a separator here.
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

void GameCommands::retranslate()
{
    for (const auto& [command, action] : std::as_const(commands_)) {
        // Each call looks the texts up again, so calling it after a new translation is installed
        // relabels every action and tooltip.
        action->setText(boardText(command->text));
        if (command->toolTip)
            action->setToolTip(boardText(command->toolTip));
    }
    languages_->actions().constFirst()->setText(boardText(QT_TRANSLATE_NOOP("TTupfolino", "Wie das System")));
}
