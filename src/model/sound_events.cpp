#include "model/sound_events.h"

#include <string>

namespace vis {

namespace {
// No such resource exists: playing it stops the current sound.
constexpr std::string_view kStopSoundName = "_tmp_stop_";

void Play(SoundPort& sounds, const StateBlock& state, std::string_view name, bool switchOn,
          SoundMode mode) {
    if (!state.GetFlag(field::kSoundsEnabled) || !switchOn) return;
    sounds.PlaySound(std::string(name), mode);
}
}  // namespace

void PlaySoundEvent(SoundPort& sounds, const StateBlock& state, std::string_view name,
                    bool switchOn) {
    Play(sounds, state, name, switchOn, SoundMode::kEvent);
}
void PlaySoundWait(SoundPort& sounds, const StateBlock& state, std::string_view name,
                   bool switchOn) {
    Play(sounds, state, name, switchOn, SoundMode::kWait);
}
void PlaySoundLoop(SoundPort& sounds, const StateBlock& state, std::string_view name,
                   bool switchOn) {
    Play(sounds, state, name, switchOn, SoundMode::kLoop);
}
void PlaySoundEvent(SoundPort& sounds, const StateBlock& state, std::string_view name,
                    StateField eventSwitch) {
    Play(sounds, state, name, state.GetFlag(eventSwitch), SoundMode::kEvent);
}
void StopSound(SoundPort& sounds) {
    sounds.PlaySound(std::string(kStopSoundName), SoundMode::kEvent);
}

}  // namespace vis
