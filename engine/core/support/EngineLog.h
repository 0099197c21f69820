#pragma once

#include "platform/base/Log.h"

namespace tib {

/// An error line with the engine's prefix.
template <class... Arguments>
void logEngine(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
  logError("vellum: {}", fmt::format(format, std::forward<Arguments>(arguments)...));
}

}  // namespace tib
