// How the machine comes up and goes down.

#include "vantry.h"

#include "platform/label.h"
#include "platform/picture_button.h"

#include <QApplication>
#include <QScreen>

namespace {

// Joins the warning lines, following each one with a carriage return (character 13); this includes
// the empty spacer line and the last line.
QString largeFontsPrompt()
{
    const char* const lines[] = {
        "You are still using Large Fonts!!,This Game Will Not Run Correctly.",
        "There is no facility in this software to change them.",
        "To Change Manually :-",
        "Right Click On DeskTop",
        "Select Properties",
        "Select Settings",
        "Click Advanced Button",
        "Select SMALL Fonts (or 96 DPI)",
        "A Re-Boot Is Then Required",
        "",
        "To Change Back After Do The Reverse :-",
    };
    QString prompt;
    for (const char* line : lines)
        prompt += QString::fromLatin1(line) + QChar(13);
    return prompt;
}

} // namespace

void vantry::Form_Load()
{
    IsScreenFontSmall();
    // Any DPI other than 96 shows the warning and ends the program before the resolution is
    // changed or a record is loaded.
    if (mod.ScreenDpi != 96) {
        m_services.messages.show(largeFontsPrompt(),
                                 QStringLiteral("               LARGE FONTS BEING USED !!!"),
                                 platform::MessageBoxStyle::InformationOk);
        m_services.programEnd.end();
        return;
    }
    ChangeRes(800, 600);
    move(0, 0);
    show();
    LoadSoundBank();
    mod.PlayerSlot = QStringLiteral("1");
    LoadPlayerRecord();
    setWindowTitle(QStringLiteral("Current Player       ") + QString::fromStdString(mod.currentplayer));
    ShowCredit();
    QApplication::restoreOverrideCursor();
    NumLines = 20;
    // A loaded reel speed of zero or below is raised to 1.
    if (mod.reelspeed < 1)
        mod.reelspeed = 1;
    PlaySound(StartupSound);
    move(0, 0);
    play(1)->setFocus();
}

// Cancel and UnloadMode are ignored, so this path cannot refuse the close: it plays the click,
// saves, restores the resolution and ends the program.
void vantry::Form_QueryUnload(std::int16_t& /*Cancel*/, std::int16_t /*UnloadMode*/)
{
    PlaySound(mod.ClickSound);
    SavePlayerRecord();
    RestoreRes(0, 0);
    m_services.programEnd.end();
}

// Differs from the close-box path only in the last step, where it closes the window instead of
// ending the program directly.
void vantry::mnuexit_Click()
{
    PlaySound(mod.ClickSound);
    SavePlayerRecord();
    RestoreRes(0, 0);
    close();
}
