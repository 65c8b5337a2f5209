#pragma once

namespace Engine::Localization {

// An operation of the localization package that finishes on a later frame.
class LocalizationOperation {
public:
    enum class Status { RUNNING, SUCCEEDED, FAILED };

    bool IsDone() const { return status != Status::RUNNING; }
    // 0 before the first step, 1 once done.
    float PercentComplete() const { return percentComplete; }
    Status GetStatus() const { return status; }

private:
    friend class LocalizationSettings;
    void Advance(float fraction) { percentComplete = fraction; }
    void Finish(Status result) {
        status = result;
        percentComplete = 1.0f;
    }

    Status status = Status::RUNNING;
    float percentComplete = 0.0f;
};

}  // namespace Engine::Localization
