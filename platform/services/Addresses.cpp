/*
 * Decides which addresses may be opened, records those that pass and hands them to the desktop
 * when that is switched on. An installed scheme makes canOpenURL agree, but openURL still takes
 * web and mail addresses only.
 */
#include "platform/services/Addresses.h"

#include <SDL.h>

#include <algorithm>

#include "platform/base/Log.h"

namespace tib {
namespace {

bool isWebOrMail(std::string_view address) {
  // Spaces and control characters fail; bytes from 0x80 up pass.
  const bool isPrintable = std::ranges::all_of(address, [](unsigned char c) { return c > ' ' && c != 0x7f; });
  return isPrintable && (address.starts_with("http://") || address.starts_with("https://") ||
                         address.starts_with("mailto:"));
}

}  // namespace

bool canOpenURL(std::string_view address) {
  // Without a colon the whole text counts as the scheme.
  const std::string_view scheme = address.substr(0, address.find(':'));
  return isWebOrMail(address) || std::ranges::count(Addresses::shared().installedSchemes, scheme) > 0;
}

bool openURL(std::string_view address) {
  if (!isWebOrMail(address)) {
    logError("\"{}\" is no web or mail address, and is not opened.", address);
    return false;
  }
  Addresses& addresses = Addresses::shared();
  // Recorded before the attempt, so failures are listed too. The stored copy also supplies the
  // terminated string that SDL needs.
  addresses.opened.emplace_back(address);
  // SDL starts the desktop's opener directly, with the address as its one argument.
  if (!addresses.opensOnDesktop || SDL_OpenURL(addresses.opened.back().c_str()) == 0) return true;
  logError("{} could not be opened: {}", address, SDL_GetError());
  return false;
}

}  // namespace tib
