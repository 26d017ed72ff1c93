// The table's sound effects: a sound plays only when all sounds are on and
// the event's own switch is on.
#pragma once

#include <string_view>

#include "model/ports/sound_port.h"
#include "model/state_block.h"

namespace vis {

void PlaySoundEvent(SoundPort& sounds, const StateBlock& state, std::string_view name,
                    bool switchOn);
void PlaySoundWait(SoundPort& sounds, const StateBlock& state, std::string_view name,
                   bool switchOn);
void PlaySoundLoop(SoundPort& sounds, const StateBlock& state, std::string_view name,
                   bool switchOn);
// The event's switch read from its state field.
void PlaySoundEvent(SoundPort& sounds, const StateBlock& state, std::string_view name,
                    StateField eventSwitch);
void StopSound(SoundPort& sounds);

}  // namespace vis
