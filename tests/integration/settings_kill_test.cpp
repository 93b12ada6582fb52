// A program killed (SIGKILL) at any point of a save leaves the settings file holding one whole record,
// the last one saved before the kill or the one it was saving, and every other section as it was.

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

namespace {

constexpr int runs = 300;
constexpr int pieceBytes = 64 * 1024;
// Other players' sections that make each save a file of several pieces.
constexpr int fillerSections = 300;

QByteArray fillerText()
{
    QByteArray text;
    for (int n = 0; n < fillerSections; ++n)
        text += "[other" + QByteArray::number(n) + "]\nnote=" + QByteArray(1000, char('a' + n % 26)) + '\n';
    return text;
}

/// The values of slot 1 are all from save number n (or all absent before the first save); returns n.
int wholeRecordNumber(const QString& file)
{
    QSettings stored(file, QSettings::IniFormat);
    stored.beginGroup(QStringLiteral("player1"));
    const QString bank = stored.value(QStringLiteral("bank")).toString();
    if (bank.isEmpty()) {
        EXPECT_TRUE(stored.childKeys().isEmpty()) << "part of a first record";
        return 0;
    }
    const int n = bank.toInt();
    EXPECT_GT(n, 0);
    EXPECT_EQ(stored.value(QStringLiteral("winroll")).toString(), QString::number(n % 2));
    EXPECT_EQ(stored.value(QStringLiteral("reelspeed")).toString(), QString::number(n % 10 + 1));
    for (const char* key : {"amountinvested", "wager", "total", "games"})
        EXPECT_EQ(stored.value(QString::fromLatin1(key)).toString(), bank) << key;
    EXPECT_EQ(stored.value(QStringLiteral("currentplayer")).toString(), QStringLiteral("Player ") + bank);
    return n;
}

// Killed after a random number of written pieces, a few hundred times over: the file is always whole.
TEST(SettingsKill, FileAlwaysHoldsAWholeRecord)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("vantry.ini"));
    const QByteArray filler = fillerText();
    {
        QFile seeded(file);
        ASSERT_TRUE(seeded.open(QIODevice::WriteOnly));
        seeded.write(filler);
    }
    const int piecesPerSave = int(filler.size() / pieceBytes) + 1;
    std::mt19937 generator(20261214);
    std::uniform_int_distribution<int> killAfter(0, 3 * piecesPerSave);

    int savesSeen = 0;
    for (int run = 0; run < runs; ++run) {
        QProcess writer;
        writer.start(QStringLiteral(VANTRY_SETTINGS_WRITER_PROBE), {file});
        ASSERT_TRUE(writer.waitForStarted());
        const int pieces = killAfter(generator);
        qsizetype seen = 0;
        while (seen < pieces && writer.waitForReadyRead(10000))
            seen += writer.readAllStandardOutput().count('.');
        ASSERT_GE(seen, pieces) << "the writer stopped writing";
        writer.kill();
        ASSERT_TRUE(writer.waitForFinished());

        SCOPED_TRACE("run " + std::to_string(run) + ", killed after " + std::to_string(pieces) + " pieces");
        savesSeen = std::max(savesSeen, wholeRecordNumber(file));
        if (HasFailure())
            return;
        QFile kept(file);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        ASSERT_TRUE(kept.readAll().contains(filler)) << "other sections changed";
    }
    // Saves got through between the kills, so the whole records seen were new ones too.
    EXPECT_GT(savesSeen, 1);
}

} // namespace
