#pragma once

#include <string>
#include <string_view>

namespace tib {

class CCNode;
class CCSprite;

/// A language in which the menu's words are drawn.
struct MenuLanguage {
  std::string_view code;    ///< As it is saved.
  std::string_view suffix;  ///< Of its frames.
  std::string_view flagSound;
  std::string_view noWiFiTitle;
  std::string_view noWiFiMessage;

  /// French when the save names none of them.
  static const MenuLanguage& current();
  const MenuLanguage& next() const;
  /// "Play" gives "Play_English.png".
  std::string frame(std::string_view base) const;
};

CCSprite* localizedSprite(std::string_view base);
/// Writes the word for "play" on a button.
CCSprite* addPlayLabel(CCNode& button);

}  // namespace tib
