#pragma once

namespace platform {

/// Keeps the audio libraries from printing on their own: libasound's error
/// messages (reached through SDL, which loads the same library) and SDL's log.
/// The game has no log for them, and the sound player says in one line when
/// sound is off. Call before SDL's audio starts; it lasts for the process.
void quietAudioLibraries();

} // namespace platform
