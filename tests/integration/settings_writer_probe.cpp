// Saves player records one after another into the settings file named by its argument, for ever, until
// it is killed. Each record's eight values are made from one number, so that a record put together from
// two saves shows. After each piece of a file written it reports a '.' on its output and pauses a little,
// so that a test can kill it at a chosen point in the middle of a save.

#include "platform/ini_settings_store.h"

#include <QCoreApplication>
#include <QString>
#include <QThread>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc < 2)
        return 2;
    platform::IniSettingsStore store(QString::fromLocal8Bit(argv[1]), [] {
        std::fputc('.', stdout);
        std::fflush(stdout);
        QThread::usleep(300);
    });
    for (int n = 1;; ++n) {
        const QString number = QString::number(n);
        store.writeSection(QStringLiteral("vesk"), QStringLiteral("player1"),
                           {{"winroll", QString::number(n % 2)},
                            {"reelspeed", QString::number(n % 10 + 1)},
                            {"amountinvested", number},
                            {"wager", number},
                            {"total", number},
                            {"bank", number},
                            {"games", number},
                            {"currentplayer", QStringLiteral("Player ") + number}});
    }
}
