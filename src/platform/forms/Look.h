#pragma once

// The program's look: its fonts, its colours and its icons.
#include "platform/forms/Colours.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/Icons.h"
#include "platform/forms/Shaper.h"
