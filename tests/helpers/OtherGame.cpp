#include "Registry.h"
#include "ScoreEntry.h"

#include "ScriptedDialogs.h"

#include <QCoreApplication>

#include <cstdio>

// Another game on the same high-score list, for tests that need a second program:
//   other_game enter <score> <name>  wins in row <score> and enters as <name>
int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4)
        return 2;
    try {
        if (arguments[1] != u"enter")
            return 2;
        QStringList journal;
        ScriptedDialogs dialogs(journal);
        dialogs.promptReplies = {arguments[3]};
        TRegistry registry;
        enterHighScore(registry, dialogs, arguments[2].toInt());
    } catch (const ToolkitError& error) {
        std::fputs(error.what(), stderr);
        return 1;
    }
    return 0;
}
