#include "HighScoreList.h"
#include "Registry.h"
#include "ScoreList.h"
#include "StatisticsStore.h"
#include "StoreKeys.h"
#include "WriteQueue.h"

#include "Entry.h"
#include "ScriptedDialogs.h"
#include "TemporaryStore.h"
#include "Writes.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>

// Another game on the same store, for tests that need a second program:
//   other_game enter <score> <name>         wins in row <score> and enters as <name>
//   other_game hold <milliseconds> <entry>  locks the list, says "locked", then pauses and writes <entry> as rank 1
//   other_game record <games> <row>         counts that many games won in row <row> in the statistics, one by one
int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4)
        return 2;
#if defined(Q_OS_WIN)
    // The registry is per user, not per folder: the test hands over the key that stands for its HKEY_CURRENT_USER.
    TemporaryStore::redirectCurrentUser(qEnvironmentVariable("TUPFOLINO_TEST_CURRENT_USER"));
#endif
    WriteQueue writes;
    try {
        if (arguments[1] == u"enter") {
            QStringList journal;
            ScriptedDialogs dialogs(journal);
            dialogs.promptReplies = {arguments[3]};
            HighScoreList list(writes);
            enterHighScore(list, dialogs, arguments[2].toInt());
        } else if (arguments[1] == u"record") {
            StatisticsStore statistics(writes);
            for (int game = 0; game < arguments[2].toInt(); ++game) {
                statistics.record(GameEnd::Won, arguments[3].toInt());
                allWritten(writes);
            }
        } else {
            std::optional<GameError> failure;
            writes.submit(
                highScoreKey(),
                [&arguments](TRegistry& registry) {
                    std::puts("locked");
                    std::fflush(stdout);
                    QThread::msleep(arguments[2].toULong());
                    registry.writeString(rankValueName(1), arguments[3]);
                },
                [&failure](const GameError* error) {
                    if (error)
                        failure = *error;
                });
            allWritten(writes);
            if (failure)
                throw *failure;
        }
    } catch (const GameError& error) {
        std::fputs(error.what(), stderr);
        return 1;
    }
    return 0;
}
