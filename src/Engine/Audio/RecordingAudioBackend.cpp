/*
 * Appends one entry per backend call to a log and answers every query by searching that log. No
 * current state is kept beside it, so clearing the log also returns volume, mute and pause to
 * their defaults. Stop adds an entry and takes nothing back from the plays before it.
 */
#include "Engine/Audio/RecordingAudioBackend.h"

namespace Engine {

// The reference points into the vector, so the caller must fill in its fields before the next
// Record, which may move the entries.
RecordingAudioBackend::Call& RecordingAudioBackend::Record(Call::Kind kind, Source source) {
    Call& call = log.emplace_back();
    call.kind = kind;
    call.source = source;
    return call;
}

void RecordingAudioBackend::Play(Source source, const std::string& clip, bool loop) {
    Call& call = Record(Call::Kind::PLAY, source);
    call.clip = clip;
    call.loop = loop;
}

void RecordingAudioBackend::Stop(Source source) { Record(Call::Kind::STOP, source); }

void RecordingAudioBackend::SetVolume(Source source, float volume01) { Record(Call::Kind::VOLUME, source).volume = volume01; }

void RecordingAudioBackend::SetMute(Source source, bool muted) { Record(Call::Kind::MUTE, source).muted = muted; }

// Pausing concerns no single source; MUSIC merely fills the field, and paused() doesn't look at
// it.
void RecordingAudioBackend::SetPaused(bool paused) { Record(Call::Kind::PAUSE, Source::MUSIC).paused = paused; }

std::vector<std::string> RecordingAudioBackend::PlayedClips(Source source) const {
    std::vector<std::string> clips;
    for (const Call& call : log) {
        if (call.kind == Call::Kind::PLAY && call.source == source) clips.push_back(call.clip);
    }
    return clips;
}

// Counts plays on both sources together, looping or not; an unknown name gives 0.
int RecordingAudioBackend::PlayCount(const std::string& clip) const {
    int count = 0;
    for (const Call& call : log) count += call.kind == Call::Kind::PLAY && call.clip == clip ? 1 : 0;
    return count;
}

float RecordingAudioBackend::volume(Source source) const {
    // Searching from the end finds the newest entry first: after volumes 0.5 and then 0.2 on one
    // source, the answer is 0.2.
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

bool RecordingAudioBackend::paused() const {
    for (auto it = log.rbegin(); it != log.rend(); ++it) {
        if (it->kind == Call::Kind::PAUSE) return it->paused;
    }
    return false;
}

}  // namespace Engine
