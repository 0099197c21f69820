#pragma once

#include "game/common/save/EconomyKeys.h"
#include "game/common/save/ProgressKeys.h"
#include "game/common/save/ShellKeys.h"
#include "game/common/save/Slots.h"
#include "game/common/save/TournamentKeys.h"
