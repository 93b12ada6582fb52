// The program's start: builds the platform services and shows the main
// window, nothing else.

#include "shell/module_values.h"
#include "shell/vantry.h"

#include "platform/clock_mixed_random.h"
#include "platform/ini_settings_store.h"
#include "platform/qt_event_pump.h"
#include "platform/qt_link_opener.h"
#include "platform/qt_message_boxes.h"
#include "platform/qt_program_end.h"
#include "platform/qt_timer_clock.h"
#include "platform/sdl_sound_player.h"
#include "platform/termination_signals.h"
#include "platform/x11_display.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vantry"));
    QApplication::setOrganizationName(QStringLiteral("vesk"));
    QApplication::setDesktopFileName(QStringLiteral("au.vesk.Vantry"));

    platform::ClockMixedRandom random;
    platform::QtEventPump events;
    platform::QtMessageBoxes messages;
    platform::IniSettingsStore settings;
    platform::SdlSoundPlayer sound;
    platform::X11Display display;
    platform::QtProgramEnd programEnd;
    platform::QtLinkOpener link;
    platform::QtTimerClock timers;

    ModuleValues module;
    vantry window({random, events, messages, settings, sound, display, programEnd, link, timers}, module);

    // A logout, or a kill with SIGTERM, SIGHUP or SIGINT, closes the window
    // the way its close box does: the record is saved and the display restored.
    platform::TerminationSignals termination;
    QObject::connect(&termination, &platform::TerminationSignals::closeRequested, &window, &QWidget::close);

    window.Show();
    return QApplication::exec();
}
