#pragma once

#include <string>
#include <string_view>

// The texts of the bundle's "Strings_<language>.plist", in the language of the system.

namespace tib {

/// A key that the language's table lacks is looked up in English; one that nobody knows answers itself.
std::string localizedString(std::string_view key);

/// "en", "de" or "fr": the one that was set, or else the first that the environment asks for.
std::string preferredLanguage();
/// The empty text follows the environment again.
void setPreferredLanguage(std::string_view language);

}  // namespace tib
