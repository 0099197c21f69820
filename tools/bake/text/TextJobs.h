// Turns resources/text into one string table for each language.
#pragma once

#include "tools/bake/Job.h"

namespace tib::bake {

void planText(Plan& plan);

}  // namespace tib::bake
