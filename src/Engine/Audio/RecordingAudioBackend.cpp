#include "Engine/Audio/RecordingAudioBackend.h"

#include <utility>

namespace Engine {

void RecordingAudioBackend::Play(Source source, const std::string& clip, bool loop) {
    Call call;
    call.kind = Call::Kind::PLAY;
    call.source = source;
    call.clip = clip;
    call.loop = loop;
    log.push_back(std::move(call));
}

void RecordingAudioBackend::Stop(Source source) {
    Call call;
    call.kind = Call::Kind::STOP;
    call.source = source;
    log.push_back(std::move(call));
}

void RecordingAudioBackend::SetVolume(Source source, float volume01) {
    Call call;
    call.kind = Call::Kind::VOLUME;
    call.source = source;
    call.volume = volume01;
    log.push_back(std::move(call));
}

void RecordingAudioBackend::SetMute(Source source, bool muted) {
    Call call;
    call.kind = Call::Kind::MUTE;
    call.source = source;
    call.muted = muted;
    log.push_back(std::move(call));
}

std::vector<std::string> RecordingAudioBackend::PlayedClips(Source source) const {
    std::vector<std::string> clips;
    for (const Call& call : log) {
        if (call.kind == Call::Kind::PLAY && call.source == source) clips.push_back(call.clip);
    }
    return clips;
}

int RecordingAudioBackend::PlayCount(const std::string& clip) const {
    int count = 0;
    for (const Call& call : log) count += call.kind == Call::Kind::PLAY && call.clip == clip ? 1 : 0;
    return count;
}

float RecordingAudioBackend::volume(Source source) const {
    for (auto it = log.rbegin(); it != log.rend(); ++it) {
        if (it->kind == Call::Kind::VOLUME && it->source == source) return it->volume;
    }
    return 1;
}

bool RecordingAudioBackend::muted(Source source) const {
    for (auto it = log.rbegin(); it != log.rend(); ++it) {
        if (it->kind == Call::Kind::MUTE && it->source == source) return it->muted;
    }
    return false;
}

}  // namespace Engine
