// The files of the user's display mode, one per display beside the lock: what is written is read back by
// that display's file alone, and anything else found there (no file, damaged text, a record of another
// display, a file of another user, a link) gives no record; a link planted at the path is replaced, never
// written through.

#include "platform/user_mode_file.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include <unistd.h>

namespace {

using platform::DisplayIdentity;
using platform::ScreenMode;
using platform::UserModeFile;
using platform::UserModeFiles;
using platform::UserModeRecord;

const UserModeRecord recorded{{1024, 768, 1, 60}, {1024, 768, 1, 60}, {800, 600, 1, 0}};
const QByteArray recordedModes = "user 1024 768 1 60\nfrom 1024 768 1 60\nto 800 600 1 0\n";
const QByteArray recordedText = "display :1.0\n" + recordedModes;

DisplayIdentity display(QByteArrayView name)
{
    return DisplayIdentity::of(name).value();
}

class UserModeFileTest : public ::testing::Test {
protected:
    QString path() const { return folder.filePath(QStringLiteral("vantry@:1.0.display")); }

    void plant(const QByteArray& text) const
    {
        QFile planted(path());
        ASSERT_TRUE(planted.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(planted.write(text), text.size());
    }

    QTemporaryDir folder;
    UserModeFiles files{folder.filePath(QStringLiteral("vantry.lock"))};
    UserModeFile file = files.forDisplay(display(":1"));
};

// What is written is what is read back, as the plain four lines, and a removed file gives no record.
TEST_F(UserModeFileTest, WrittenRecordIsReadBackUntilRemoved)
{
    EXPECT_EQ(file.read(), std::nullopt);
    ASSERT_TRUE(file.write(recorded));
    EXPECT_EQ(file.read(), recorded);
    QFile written(path());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), recordedText);

    const UserModeRecord rewritten{{1920, 1080, 2, 75}, {800, 600, 2, 60}, {640, 480, 2, 0}};
    ASSERT_TRUE(file.write(rewritten));
    EXPECT_EQ(file.read(), rewritten);

    file.remove();
    EXPECT_FALSE(QFile::exists(path()));
    EXPECT_EQ(file.read(), std::nullopt);
}

// Two displays keep their records apart: neither reads, replaces nor removes the other's.
TEST_F(UserModeFileTest, RecordsOfTwoDisplaysStandApart)
{
    const UserModeFile other = files.forDisplay(display(":2"));
    ASSERT_NE(other.path(), file.path());
    ASSERT_TRUE(file.write(recorded));
    EXPECT_EQ(other.read(), std::nullopt);

    const UserModeRecord othersRecord{{640, 480, 1, 60}, {640, 480, 1, 60}, {800, 600, 1, 0}};
    ASSERT_TRUE(other.write(othersRecord));
    EXPECT_EQ(file.read(), recorded);
    other.remove();
    EXPECT_EQ(file.read(), recorded);
    EXPECT_EQ(other.read(), std::nullopt);
}

struct DamagedText {
    const char* name;
    QByteArray text;
};
void PrintTo(const DamagedText& printed, std::ostream* out)
{
    *out << printed.name;
}

class UserModeFileDamageTest : public UserModeFileTest, public ::testing::WithParamInterface<DamagedText> {};

TEST_P(UserModeFileDamageTest, GivesNoRecord)
{
    plant(GetParam().text);
    EXPECT_EQ(file.read(), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, UserModeFileDamageTest,
    ::testing::Values(
        DamagedText{"Empty", ""}, DamagedText{"CutShort", recordedText.left(30)},
        DamagedText{"NoLastLineEnd", recordedText.chopped(1)},
        DamagedText{"LineMissing", "display :1.0\nuser 1024 768 1 60\nto 800 600 1 0\n"},
        DamagedText{"LineTooMany", recordedText + "to 640 480 1 0\n"},
        DamagedText{"LinesSwapped", "display :1.0\nfrom 1024 768 1 60\nuser 1024 768 1 60\nto 800 600 1 0\n"},
        DamagedText{"NumberMissing", "display :1.0\nuser 1024 768 1\nfrom 1024 768 1 60\nto 800 600 1 0\n"},
        DamagedText{"NotANumber", "display :1.0\nuser 1024 7x8 1 60\nfrom 1024 768 1 60\nto 800 600 1 0\n"},
        DamagedText{"ZeroWidth", "display :1.0\nuser 0 768 1 60\nfrom 1024 768 1 60\nto 800 600 1 0\n"},
        DamagedText{"NegativeRate",
                    "display :1.0\nuser 1024 768 1 -60\nfrom 1024 768 1 60\nto 800 600 1 0\n"},
        DamagedText{"RotationTooLarge",
                    "display :1.0\nuser 1024 768 65536 60\nfrom 1024 768 1 60\nto 800 600 1 0\n"},
        DamagedText{"RateTooLarge",
                    "display :1.0\nuser 1024 768 1 32768\nfrom 1024 768 1 60\nto 800 600 1 0\n"},
        DamagedText{"SizeBeyondInt",
                    "display :1.0\nuser 99999999999 768 1 60\nfrom 1024 768 1 60\nto 800 600 1 0\n"},
        // What an earlier version of the game wrote: a record that names no display.
        DamagedText{"NoDisplayLine", recordedModes},
        // A record of another display, moved here by hand, is no record of this one.
        DamagedText{"AnotherDisplay", "display :2.0\n" + recordedModes},
        DamagedText{"DisplayNotNormalised", "display unix:1\n" + recordedModes},
        DamagedText{"DisplayLineLast", recordedModes + "display :1.0\n"},
        DamagedText{"LongTail", recordedText + QByteArray(4096, ' ')},
        DamagedText{"Binary", QByteArray(64, '\0')}),
    [](const auto& named) { return std::string(named.param.name); });

// A file another user owns (planted in a shared temporary folder, say) gives no record.
TEST_F(UserModeFileTest, FileOfAnotherUserGivesNoRecord)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    plant(recordedText);
    ASSERT_EQ(::chown(QFile::encodeName(path()).constData(), 65534, 65534), 0);
    EXPECT_EQ(file.read(), std::nullopt);
}

// A link at the path is not followed: it gives no record, and a write replaces the link itself while the
// file it points at keeps its text.
TEST_F(UserModeFileTest, LinkAtThePathIsNeitherReadNorWrittenThrough)
{
    const QString target = folder.filePath(QStringLiteral("elsewhere"));
    QFile other(target);
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write(recordedText);
    other.close();
    ASSERT_TRUE(QFile::link(target, path()));

    EXPECT_EQ(file.read(), std::nullopt);

    const UserModeRecord rewritten{{1920, 1080, 1, 60}, {1920, 1080, 1, 60}, {800, 600, 1, 0}};
    ASSERT_TRUE(file.write(rewritten));
    EXPECT_FALSE(QFileInfo(path()).isSymLink());
    EXPECT_EQ(file.read(), rewritten);
    ASSERT_TRUE(other.open(QIODevice::ReadOnly));
    EXPECT_EQ(other.readAll(), recordedText);
}

struct PlacedFile {
    const char* lockPath;
    QByteArray displayName;
    const char* filePath;
};
void PrintTo(const PlacedFile& printed, std::ostream* out)
{
    *out << printed.lockPath << " on \"" << printed.displayName.toStdString() << '"';
}

class UserModeFilePlaceTest : public ::testing::TestWithParam<PlacedFile> {};

// A display's file goes beside the lock, in the runtime folder or in the temporary folder alike, named
// from the lock and the display's identity: every name of one display gives one file, and whatever the
// name holds, the file stays in the lock's folder.
TEST_P(UserModeFilePlaceTest, TakesTheLocksNameAndFolderAndTheDisplaysIdentity)
{
    const UserModeFiles files(QString::fromLatin1(GetParam().lockPath));
    EXPECT_EQ(files.forDisplay(display(GetParam().displayName)).path(),
              QString::fromLatin1(GetParam().filePath));
}

INSTANTIATE_TEST_SUITE_P(
    Places, UserModeFilePlaceTest,
    ::testing::Values(
        PlacedFile{"/run/user/1000/vantry.lock", ":1", "/run/user/1000/vantry@:1.0.display"},
        PlacedFile{"/run/user/1000/vantry.lock", ":1.0", "/run/user/1000/vantry@:1.0.display"},
        PlacedFile{"/run/user/1000/vantry.lock", "unix:1", "/run/user/1000/vantry@:1.0.display"},
        PlacedFile{"/run/user/1000/vantry.lock", ":1.1", "/run/user/1000/vantry@:1.1.display"},
        PlacedFile{"/tmp/vantry-1000.lock", ":0", "/tmp/vantry-1000@:0.0.display"},
        PlacedFile{"/tmp/vantry-1000.lock", "localhost:10.0", "/tmp/vantry-1000@localhost:10.0.display"},
        PlacedFile{"/run/user/1000/vantry.lock", "../../../etc/passwd:0",
                   "/run/user/1000/vantry@..%2F..%2F..%2Fetc%2Fpasswd:0.0.display"}));

// However long the host, a display's file can be written beside the longest lock: its name fits in the
// 255 bytes a name may have, with room for the temporary file written before it.
TEST_F(UserModeFileTest, FileOfTheLongestHostCanBeWritten)
{
    const UserModeFiles besideLongestLock(folder.filePath(QStringLiteral("vantry-4294967295.lock")));
    const UserModeFile longest = besideLongestLock.forDisplay(display(QByteArray(128, 'h') + ":99999.99999"));
    ASSERT_TRUE(longest.write(recorded));
    EXPECT_EQ(longest.read(), recorded);
    EXPECT_EQ(QFileInfo(longest.path()).absolutePath(), QFileInfo(path()).absolutePath());
}

} // namespace
