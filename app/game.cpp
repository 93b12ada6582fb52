// The program's run: catches the requests to end it, makes sure it is the
// only copy running, builds the platform services and shows the main window.

#include "game.h"

#include "shell/lost_connection_save.h"
#include "shell/module_values.h"
#include "shell/vantry.h"

#include "platform/close_requests.h"
#include "platform/closing_between_handlers.h"
#include "platform/ini_settings_store.h"
#include "platform/lost_connection_exit.h"
#include "platform/qt_event_pump.h"
#include "platform/qt_link_opener.h"
#include "platform/qt_message_boxes.h"
#include "platform/qt_program_end.h"
#include "platform/qt_timer_clock.h"
#include "platform/sdl_sound_player.h"
#include "platform/single_instance.h"
#include "platform/termination_signals.h"
#include "platform/user_mode_file.h"
#include "platform/x11_display.h"

#include <QApplication>

int runGame(int argc, char** argv, platform::RandomSource& random)
{
    // A logout, or a kill with SIGTERM, SIGHUP or SIGINT, is caught from the first moment, before any
    // library can take it for its own, and waits for the event loop. There it closes what is open: a box
    // of the start-up answers, the main window closes the way its close box does once the running
    // handler has ended, saving the record and restoring the display.
    platform::TerminationSignals termination;
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vantry"));
    QApplication::setOrganizationName(QStringLiteral("vesk"));
    QApplication::setDesktopFileName(QStringLiteral("au.vesk.Vantry"));

    const platform::CloseRequests closeRequests(termination);

    platform::QtMessageBoxes messages;
    // A second copy would take the first one's 800 x 600 for the user's mode and
    // save over its record: it says so and ends before it touches either.
    const platform::SingleInstance instance;
    if (instance.anotherCopyRuns()) {
        messages.show(QStringLiteral("Vantry is already running."), QStringLiteral("Slots_Vantry"),
                      platform::MessageBoxStyle::InformationOk);
        return 0;
    }

    platform::QtEventPump events;
    platform::IniSettingsStore settings;
    platform::SdlSoundPlayer sound;
    // The user's display mode is kept beside the lock, in a file of its display, for the next copy on that
    // display, should this one be killed; a second copy has ended above without touching it.
    const platform::UserModeFiles userModeFiles(instance.lockPath());
    platform::X11Display display(userModeFiles);
    platform::QtProgramEnd programEnd;
    platform::QtLinkOpener link;
    platform::QtTimerClock timers;

    const platform::Services services{random,  events,     messages, settings, sound,
                                      display, programEnd, link,     timers};
    ModuleValues module;
    vantry window(services, module);

    platform::ClosingBetweenHandlers closing(window);

    // When the X connection breaks, Qt ends the program on the spot, possibly in the middle of a spin or a
    // bet: the record is saved as closing would save it from the state between handlers, and the display
    // given back over a new connection.
    LostConnectionSave lostConnectionSave(window, module, services);
    const platform::LostConnectionExit lostConnection([&] {
        if (!window.isVisible())
            return;
        lostConnectionSave.save();
        display.changeMode(0, 0);
    });

    // Asked to end before the window has loaded: nothing has been changed yet, and nothing is.
    if (termination.pending())
        return 0;
    window.Show();
    return QApplication::exec();
}
