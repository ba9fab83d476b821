/*
 * Opens an SDL output device whose callback thread fills each buffer from the shared voice mixer.
 * open() either returns a running device or undoes its own setup and passes on SDL's message. A
 * second close() does nothing, which the destructor relies on.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>

#include "engine/audio/VoiceMixer.h"

namespace eng {

namespace {

void pull(void* user, Uint8* stream, int bytes) {
    // SDL counts bytes while the mixer counts stereo frames of 8 bytes: 4096 bytes are 512 frames.
    static_cast<VoiceMixer*>(user)->mix(reinterpret_cast<float*>(stream), bytes / int(sizeof(float) * VoiceMixer::kChannels));
}

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::open(VoiceMixer& voices, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = VoiceMixer::kChannels;
    want.samples = 512;  // about 11 ms at 48 kHz
    want.callback = pull;
    want.userdata = &voices;
    // Only the frequency may differ from the request; SDL converts the rest, so pull() can count
    // on stereo floats.
    SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The device opens paused, so the mixer gets the real rate before the first callback runs.
    voices.setDeviceRate(have.freq);
    SDL_PauseAudioDevice(device, 0);
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(device, have.freq));
}

void SdlAudioBackend::close() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);  // waits for a callback in progress
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device_ = 0;
}

}  // namespace eng
