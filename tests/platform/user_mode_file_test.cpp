// The file of the user's display mode: what is written is read back, and anything else found there (no
// file, damaged text, a file of another user, a link) gives no record; a link planted at the path is
// replaced, never written through.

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

using platform::ScreenMode;
using platform::UserModeFile;
using platform::UserModeRecord;

const UserModeRecord recorded{{1024, 768, 1, 60}, {1024, 768, 1, 60}, {800, 600, 1, 0}};
const QByteArray recordedText = "user 1024 768 1 60\nfrom 1024 768 1 60\nto 800 600 1 0\n";

class UserModeFileTest : public ::testing::Test {
protected:
    QString path() const { return folder.filePath(QStringLiteral("vantry.display")); }

    void plant(const QByteArray& text) const
    {
        QFile planted(path());
        ASSERT_TRUE(planted.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(planted.write(text), text.size());
    }

    QTemporaryDir folder;
    UserModeFile file{path()};
};

// What is written is what is read back, as the plain three lines, and a removed file gives no record.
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
        DamagedText{"LineMissing", "user 1024 768 1 60\nto 800 600 1 0\n"},
        DamagedText{"LineTooMany", recordedText + "to 640 480 1 0\n"},
        DamagedText{"LinesSwapped", "from 1024 768 1 60\nuser 1024 768 1 60\nto 800 600 1 0\n"},
        DamagedText{"NumberMissing", "user 1024 768 1\nfrom 1024 768 1 60\nto 800 600 1 0\n"},
        DamagedText{"NotANumber", "user 1024 7x8 1 60\nfrom 1024 768 1 60\nto 800 600 1 0\n"},
        DamagedText{"ZeroWidth", "user 0 768 1 60\nfrom 1024 768 1 60\nto 800 600 1 0\n"},
        DamagedText{"NegativeRate", "user 1024 768 1 -60\nfrom 1024 768 1 60\nto 800 600 1 0\n"},
        DamagedText{"RotationTooLarge", "user 1024 768 65536 60\nfrom 1024 768 1 60\nto 800 600 1 0\n"},
        DamagedText{"RateTooLarge", "user 1024 768 1 32768\nfrom 1024 768 1 60\nto 800 600 1 0\n"},
        DamagedText{"SizeBeyondInt", "user 99999999999 768 1 60\nfrom 1024 768 1 60\nto 800 600 1 0\n"},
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

// The file goes beside the lock, in the runtime folder or in the temporary folder alike.
TEST(UserModeFileBesideLock, TakesTheLocksNameAndFolder)
{
    EXPECT_EQ(UserModeFile::besideLock(QStringLiteral("/run/user/1000/vantry.lock")),
              QStringLiteral("/run/user/1000/vantry.display"));
    EXPECT_EQ(UserModeFile::besideLock(QStringLiteral("/tmp/vantry-1000.lock")),
              QStringLiteral("/tmp/vantry-1000.display"));
}

} // namespace
