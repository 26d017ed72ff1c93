// The sounds of the resource library.
#pragma once

#include <string>

namespace vis {

// How a sound plays: asynchronously, to its end before going on, or
// repeating until stopped or replaced.
enum class SoundMode { kEvent, kWait, kLoop };

class SoundPort {
public:
    virtual ~SoundPort() = default;
    // Plays the named sound of the resource library; a name that is not
    // there silences whatever is playing.
    virtual void PlaySound(const std::string& name, SoundMode mode) = 0;
};

}  // namespace vis
