#pragma once

// The client must not see the session above it.
#include "Network/NetworkManager.h"
