#pragma once

// The program's look: its fonts, colours and icons.
#include "platform/forms/Colours.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/Icons.h"
