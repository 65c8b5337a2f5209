#pragma once

// Moved down to the foundation, whose notification rail reads it too.
#include "Foundation/Views/CloudSaveView.h"
