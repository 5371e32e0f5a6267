#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>

#include <utility>

class Dialogs;
class GameFlow;
class GameModel;
class Preferences;
class QAction;
class QActionGroup;
class WindowOpener;

// Every command of the board's menus as one action, built from one table: its object name, its text, the menu it
// stands in, a key that triggers it, what it does and when it may be used. Adding a command is one row; the windows
// only attach the actions to their menus and keys. A command runs inside the handler guard, so an error that escapes
// it is shown and the game goes on.
class GameCommands : public QObject {
    Q_OBJECT
public:
    enum class Menu { Game, Extras, Help };

    // One row of the table.
    struct Command;

    GameCommands(GameModel& game, GameFlow& flow, Preferences& preferences, WindowOpener& windows, Dialogs& dialogs);
    ~GameCommands() override;

    // A menu's title and its actions in their order; a null action stands for a separator, and the language menu's
    // own action stands where that menu goes.
    QString title(Menu menu) const;
    QList<QAction*> actions(Menu menu) const;
    // The menu "Sprache": the system's language first, then every language the game speaks, each named in itself once
    // nameLanguages() has run.
    QAction* languageMenu() const { return languageMenu_; }
    QActionGroup* languages() const { return languages_; }
    // Names every language in itself, the first time only. Whether the fonts draw a name is asked of fonts that no
    // window draws otherwise, Chinese ones of several MiB among them, so the menu asks for the names as it opens.
    void nameLanguages();
    // Keys that trigger a command without showing in its menu, so the menus look as they always have.
    QList<std::pair<QKeySequence, QAction*>> keys() const;

    // Gives every action, title and language item its text in the language now spoken.
    void retranslate();

private:
    void addCommands();
    void addLanguages(QAction& menu);
    void showLanguage(const QString& language);
    void enableAll();

    GameModel& game_;
    GameFlow& flow_;
    Preferences& preferences_;
    WindowOpener& windows_;
    Dialogs& dialogs_;
    QList<std::pair<const Command*, QAction*>> commands_;
    QAction* languageMenu_ = nullptr;
    QActionGroup* languages_ = nullptr;
    bool languagesNamed_ = false;
};
