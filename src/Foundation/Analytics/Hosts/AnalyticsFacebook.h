#pragma once

#include "Foundation/Analytics/Hosts/ServiceHost.h"

namespace Ondara::Analytics {

// Starts the social app-events service and reports app activations: on
// waking and whenever the app resumes.
class AnalyticsFacebook : public ServiceHost<AnalyticsFacebook> {
public:
    // Whether this object has already asked the service to initialise.
    bool fbInitCalled = false;

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

private:
    // An activation now when the service is ready, else (when asked) initialise
    // it with an activation once it is.
    void ActivateOrInitialize(bool mayInitialize);
};

}  // namespace Ondara::Analytics
