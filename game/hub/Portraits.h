#pragma once

#include <string_view>

#include "game/common/Costumes.h"

namespace tib::hub {

/// 'A' to 'H', as in the names of a costume's pictures.
char costumeLetter(Costume costume);
/// That of the worn costume, or of the original when none is worn.
char wornLetter();
/// The worn costume as duskvale's side panel shows it.
std::string_view statusPicture();

}  // namespace tib::hub
