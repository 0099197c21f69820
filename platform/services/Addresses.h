#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/services/Service.h"

namespace tib {

/// What becomes of the addresses that the game opens.
struct Addresses : Service<Addresses> {
  /// Only a game that has a window hands addresses to the desktop.
  bool opensOnDesktop = false;
  /// The schemes of other applications that count as installed.
  std::vector<std::string> installedSchemes;
  std::vector<std::string> opened;
};

/// True for web and mail addresses, and for "scheme://" of an installed application.
bool canOpenURL(std::string_view address);
/// Refuses all but http, https and mailto addresses.
bool openURL(std::string_view address);

}  // namespace tib
