/*
 * Plays clips through SDL_mixer. open() brings up SDL audio and the mixer; start() then gets the
 * clip from the chunk cache, takes a free mixer channel and records it under the voice. Stop,
 * pause and gain calls look the channel up in that map and do nothing for a voice without one.
 * Chunks stay cached until the destructor, which halts playback before freeing them.
 */
#include "engine/render/SdlMixerDevice.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace gw {

SdlMixerDevice::~SdlMixerDevice() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [path, c] : chunks_)
        if (c != nullptr) Mix_FreeChunk(c);
    Mix_CloseAudio();
    if (ownsAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixerDevice::open() {
    if (open_) return true;
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::info("audio: no sound device ({}); the game runs silent", SDL_GetError());
            return false;
        }
        // Remembered so that the subsystem is shut down here only when it was started here; other
        // users of SDL audio keep theirs.
        ownsAudio_ = true;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::info("audio: no sound device ({}); the game runs silent", Mix_GetError());
        if (ownsAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsAudio_ = false;
        return false;
    }
    // The device may settle on other values than those requested, and clipLength() needs the real
    // ones.
    Mix_QuerySpec(&frequency_, &format_, &channelsOut_);
    Mix_AllocateChannels(kChannels);
    open_ = true;
    Log::info("audio: {} Hz, {} channels, on {}", frequency_, channelsOut_,
              SDL_GetCurrentAudioDriver() != nullptr ? SDL_GetCurrentAudioDriver() : "?");
    return true;
}

Mix_Chunk* SdlMixerDevice::chunk(const std::string& clipPath) {
    auto it = chunks_.find(clipPath);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* c = open_ ? Mix_LoadWAV(clipPath.c_str()) : nullptr;
    if (c == nullptr && open_) Log::warning("audio: sound {} cannot be loaded ({}); it stays silent", clipPath, Mix_GetError());
    chunks_.emplace(clipPath, c);
    return c;
}

std::optional<double> SdlMixerDevice::clipLength(const std::string& clipPath) {
    Mix_Chunk* c = chunk(clipPath);
    if (c == nullptr) return std::nullopt;
    const int bytesPerSample = (SDL_AUDIO_BITSIZE(format_) / 8) * channelsOut_;
    if (bytesPerSample <= 0 || frequency_ <= 0) return std::nullopt;
    // The mixer has converted the chunk to the output format, so at 44100 Hz in 16-bit stereo (4
    // bytes per frame) 176400 bytes give 1.0 s.
    return static_cast<double>(c->alen) / bytesPerSample / frequency_;
}

int SdlMixerDevice::channelOf(VoiceId voice) const {
    auto it = channels_.find(voice);
    return it != channels_.end() ? it->second : -1;
}

void SdlMixerDevice::start(VoiceId voice, const std::string& clipPath, bool loop, float gain, float pitch) {
    (void)pitch;
    Mix_Chunk* c = chunk(clipPath);
    if (c == nullptr) return;
    // Forget voices whose channel has finished or been reused.
    std::erase_if(channels_, [](const auto& entry) { return Mix_Playing(entry.second) == 0 && Mix_Paused(entry.second) == 0; });
    int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0) {
        Log::debug("audio: all {} channels busy; {} skipped", kChannels, clipPath);
        return;
    }
    // A voice can finish between the sweep above and the play call, and its channel be handed out
    // again. Its entry must go, or stopping the old voice would halt the new sound.
    for (auto it = channels_.begin(); it != channels_.end();)
        it = it->second == channel ? channels_.erase(it) : std::next(it);
    channels_[voice] = channel;
    // The volume can be set only now that the channel is known; a gain of 0.5 becomes 64 of 128.
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void SdlMixerDevice::stop(VoiceId voice) {
    int channel = channelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    channels_.erase(voice);
}

void SdlMixerDevice::setPaused(VoiceId voice, bool paused) {
    int channel = channelOf(voice);
    if (channel < 0) return;
    if (paused)
        Mix_Pause(channel);
    else
        Mix_Resume(channel);
}

void SdlMixerDevice::setGain(VoiceId voice, float gain) {
    int channel = channelOf(voice);
    if (channel >= 0) Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

} // namespace gw
