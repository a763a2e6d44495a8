// The sound device that is really heard, through SDL's mixer.
#pragma once

#include "engine/audio/SoundDevice.h"

#include <memory>

namespace vellory {

/// Opens the default output; null, after one log line, when there is none.
///
/// Short clips are decoded ahead on a worker thread, so that they start at once. Long ones stay compressed: a looping
/// tune is streamed, and a voice line is decoded when it is played and dropped when it has ended.
std::unique_ptr<SoundDevice> openMixerSoundDevice();

} // namespace vellory
