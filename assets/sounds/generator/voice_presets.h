#pragma once

// The instruments a score can pick for a voice, and the names of their adjustable parameters.

#include "score.h"

#include <string_view>

namespace sounds {

/// The parameters of the named instrument; throws for an unknown name.
VoiceParams voicePreset(std::string_view instrument);

/// Sets one parameter by its score name (`gain`, `decay`, `band`...); throws for an unknown name or value.
void setVoiceParam(VoiceParams& voice, std::string_view key, std::string_view value);

} // namespace sounds
