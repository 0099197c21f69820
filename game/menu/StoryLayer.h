#pragma once

#include <array>

#include "engine/core/nodes/CCLayer.h"
#include "engine/render/menus/CCMenuItemSprite.h"
#include "engine/render/sprites/CCSprite.h"
#include "game/menu/story/PageLayout.h"

namespace tib {

/// One story comic over the running scene. Its panels slide in one after another, and a touch completes the
/// page. It never removes itself: its back button asks the live map, menu or level interface to.
class StoryLayer : public CCLayer {
public:
  /// The only comic with two pages.
  static constexpr int intro = 1;

  /// `comic` is 1 to 6, or 8 for the ending of edition 2. The layer is pooled, like any factory's result.
  static StoryLayer* newStoryLayerWithState(int comic);
  bool initWithState(int comic);

  void ccTouchesBegan(const TouchSet& touches, const TouchEvent& event) override;

  /// One of `page::`.
  int state() const { return state_; }
  /// Counts from 1. Null beyond the comic's last panel.
  CCSprite* part(int number) const { return parts[number - 1]; }

private:
  void createPanels(int comic);
  void createButtons();
  void offerButton(bool continues);
  void pushContinue();
  void pushBack();

  std::vector<Slide> planPage(Arrival arrival) const;
  void showSecondPageFrame(int number);
  void slideIn(int number);
  void movePart(int number);
  void finished();
  void finished2();
  void stopPanels();
  bool hasNextPage() const { return firstStory && state_ == page::first; }

  Ref<CCMenuItemSprite> storyBackButton;
  Ref<CCMenuItemSprite> storyContinueButton;
  std::array<Ref<CCSprite>, maxPanels> parts;
  Layout layout;
  Edition edition;
  int state_ = 0;
  bool firstStory = false;
};

}  // namespace tib
