/*
 * Shows a comic over a darkened screen, its panels sliding in one after another. Each slide's
 * action ends by calling movePart, which starts the next, until finished or finished2 offers the
 * button to go on or to leave. state_ names the page and steers frames, places and what follows
 * the last panel. A touch cuts the chain short and puts the whole page in place. The second page
 * reuses the sprites of the first with new frames.
 */
#include "game/menu/StoryLayer.h"

#include "engine/core/actions/Storyboard.h"
#include "engine/core/math/PointMath.h"
#include "engine/core/nodes/CCLayerColor.h"
#include "engine/render/menus/CCMenu.h"
#include "game/common/Nodes.h"
#include "game/common/Screens.h"
#include "game/common/Sounds.h"
#include "game/menu/story/Comics.h"
#include "game/shell/MyNavigationController.h"
#include "platform/base/Log.h"
#include "platform/host/Device.h"

namespace tib {
namespace {

constexpr std::string_view arrivalSound = "Intro.caf";
constexpr uint8_t backdropOpacity = 210;

/// Where panels overlap, the later one is on top.
constexpr std::array<int, maxPanels> drawingOrder = {5, 6, 7, 8, 1, 2, 3, 4};
// Differs from the order above in panel 7, which here lies beneath 5 and 6 as well.
constexpr std::array<int, maxPanels> secondEditionIntroOrder = {7, 5, 6, 8, 1, 2, 3, 4};

Point buttonPlace(const Layout& layout) {
  // The height is a tenth of the screen's: 76.8 on a screen 768 high. With a width of 1024 and
  // tile factor 2, the button sits at 1024 - 64 = 960.
  if (layout.isTablet) return {layout.ScreenWidth - 32 * layout.tileFactor, 32 * layout.ScreenHeight / 320.0};
  return designPointToScreen({layout.ScreenWidth == 480 ? 447.5 : 417.5, 30});
}

void setOffered(CCMenuItem& button, bool offered) {
  button.setVisible(offered);
  button.setIsEnabled(offered);
}

}  // namespace

StoryLayer* StoryLayer::newStoryLayerWithState(int comic) {
  return TIB_CREATE(StoryLayer, initWithState(comic));
}

bool StoryLayer::initWithState(int comic) {
  if (!CCLayer::init()) return false;
  edition = Edition::current();
  // Edition and layout are needed by the buttons and the panels, and slideIn needs the panels in
  // place, so the order down to the end matters.
  layout = Layout::current();
  if (Device::current().screenSizeInPixels().width == 1024) layout.tileFactor = 2;
  if (auto* controller = MyNavigationController::sharedInstance()) controller->disableAds();
  setTouchEnabled(true);

  CCLayerColor* bgLayer = CCLayerColor::layerWithColor({0, 0, 0, 0});
  bgLayer->runAction(fadeTo(0.5, backdropOpacity));
  addChild(bgLayer, 0);
  createButtons();
  createPanels(comic);
  slideIn(1);
  return true;
}

void StoryLayer::createPanels(int number) {
  const Comic comic = comicNumbered(number, edition);
  // Set first, because the start positions below depend on the page.
  state_ = comic.firstPage;
  firstStory = number == intro;
  loadSheet(comic.sheet);
  for (size_t i = 0; i < comic.panels.size(); ++i) {
    // Panels are numbered from 1 and stored from 0. Places beyond the comic's panels stay null,
    // and the code that goes through the parts tests for that.
    parts[i] = frameSprite(comic.panels[i].frame);
    parts[i]->setScale(comic.panels[i].scale);
    parts[i]->setPosition(startPosition(state_, static_cast<int>(i) + 1, edition));
  }
  for (int panel : firstStory&& edition.is(2) ? secondEditionIntroOrder : drawingOrder) {
    if (part(panel)) addChild(part(panel), 1);
  }
}

void StoryLayer::createButtons() {
  // Over the map, the title may not have been the last to load sheets.
  if (!edition.dusk()) loadSheet("Menu.plist");
  const auto button = [this](std::string_view frame, std::string_view duskFile, Selector action) {
    if (!edition.dusk()) return frameButton(frame, this, action);
    return CCMenuItemSprite::itemWithNormalSprite(fileSprite(duskFile), nullptr, this, action);
  };
  storyBackButton = button("Delete.png", "ButtonXMap.png", SELECTOR(StoryLayer, pushBack));
  storyContinueButton = button("Button_Back.png", "BackMap.png", SELECTOR(StoryLayer, pushContinue));
  // The picture is the back button's, mirrored to point forward.
  storyContinueButton->setScaleX(-1);
  storyContinueButton->setIsNormalDarkMenu(true);
  storyContinueButton->setDarken();
  setOffered(*storyBackButton, false);
  setOffered(*storyContinueButton, false);
  // Both buttons share one place, which works because offerButton shows one and hides the other.
  CCMenu* menu = place(*this, menuOf({storyBackButton, storyContinueButton}), buttonPlace(layout), 2);
  // The map's wheel button lies in the same corner, and may come back while the comic is open.
  menu->setTouchPriority(kCCMenuHandlerPriority - 1);
}

void StoryLayer::offerButton(bool continues) {
  setOffered(*storyBackButton, !continues);
  setOffered(*storyContinueButton, continues);
}

void StoryLayer::pushContinue() {
  playEffect("Button.caf");
  // Must change before slideIn, which takes frames, start places and the plan from it.
  state_ = page::second;
  storyContinueButton->setVisible(false);
  // Hides the whole first page; slideIn makes the panels opaque again one by one as their turn
  // comes.
  for (CCSprite* panel : parts) {
    if (panel) panel->setOpacity(0);
  }
  // The first panel's place depends on the width of its whole row.
  for (int number : {1, 2, 3}) showSecondPageFrame(number);
  slideIn(1);
}

void StoryLayer::pushBack() {
  playEffect("Button.caf");
  // A second press would reach the map that the first one is opening.
  storyBackButton->setIsEnabled(false);
  // The comic can be opened over several screens, and the first one found alive, in the order map,
  // menu, level, takes it away.
  if (MapScreen* map = MapScreen::sharedInstance()) {
    map->removeStory();
  } else if (MenuScreen* menu = MenuScreen::sharedInstance()) {
    menu->startGameScene();
  } else if (LevelScreen* level = LevelScreen::sharedInstance()) {
    level->removeStoryLayer();
  }
}

// Sizes are read from the sprites as they are now, up to the first empty place. A panel's new
// frame must therefore be set before the page is planned.
std::vector<Slide> StoryLayer::planPage(Arrival arrival) const {
  PanelSizes sizes;
  for (size_t i = 0; i < parts.size() && parts[i]; ++i)
    sizes[i] = {parts[i]->contentSize(), parts[i]->scale()};
  return layOutPage(state_, arrival, sizes, layout, edition);
}

void StoryLayer::showSecondPageFrame(int number) {
  showFrame(*part(number), secondPageFrame(number, edition));
}

// The chain lives in the panels' actions alone: stopping them ends it.
void StoryLayer::slideIn(int number) {
  CCSprite& panel = *part(number);
  // On the first page createPanels has already set frames and start places; on the second the
  // reused sprites get them here, just before they show.
  if (state_ == page::second) {
    showSecondPageFrame(number);
    panel.setPosition(startPosition(state_, number, edition));
    panel.setOpacity(255);
  }
  const std::vector<Slide> plan = planPage(Arrival::sliding);
  const Slide& slide = plan[number - 1];
  // A slide may pass over its neighbour: after panel 3 comes 4, or 5 if 3 skips the next.
  const int next = slide.skipsNext ? number + 2 : number + 1;
  // With a plan of 8 slides, panel 8 gives next = 9 and is the last. On an unknown page no panel
  // is last, and movePart ends the chain instead.
  const bool isLast = page::isKnown(state_) && next > static_cast<int>(plan.size());

  CCActionInterval* move = slide.eased ? easeOut(moveTo(0.6, slide.end), 1.85f) : moveTo(0.3, slide.end);
  // The callback holds a reference, so the layer is still there when the next panel is due.
  CCFiniteTimeAction* successor = !isLast         ? call([self = Ref(this), next] { self->movePart(next); })
                                  : hasNextPage() ? call(this, SELECTOR(StoryLayer, finished))
                                                  : call(this, SELECTOR(StoryLayer, finished2));
  panel.runAction(sequence(delay(slide.wait), move, successor));
}

void StoryLayer::movePart(int number) {
  // The sound belongs to the panel that has just arrived, not to the one about to start.
  playEffect(arrivalSound);
  if (number == 2) logProgress("state {}", state_);
  if (page::isKnown(state_)) slideIn(number);
}

void StoryLayer::finished() {
  playEffect(arrivalSound);
  offerButton(true);
  // Makes further touches on the layer do nothing, as the page is complete and waits for the
  // continue button.
  state_ = page::firstComplete;
}

void StoryLayer::finished2() {
  playEffect(arrivalSound);
  offerButton(false);
}

// Ends the whole chain, since the call for the next panel sits in a panel's own actions. It stops
// at the first missing panel.
void StoryLayer::stopPanels() {
  // Edition 2 lets an eighth panel finish its slide.
  const int count = edition.is(2) ? maxPanels - 1 : maxPanels;
  for (int number = 1; number <= count && part(number); ++number) part(number)->stopAllActions();
}

void StoryLayer::ccTouchesBegan(const TouchSet&, const TouchEvent&) {
  const double gate = designPointToScreen({edition.is(2) ? 100.0 : 70.0, 0}).x;
  // A touch counts once the first panel has come in past the gate, so one made right at the start
  // does not skip the page.
  if (part(1)->position().x < gate || state_ == page::firstComplete) return;

  // Has to come before the panels are placed, or running slides would carry them off again.
  stopPanels();
  if (state_ == page::second) {
    // Panels whose turn has not come are still transparent. Their frames are also set before
    // planPage measures them.
    for (int number = 1; number <= secondPagePanels; ++number) {
      showSecondPageFrame(number);
      part(number)->setOpacity(255);
    }
  }
  const std::vector<Slide> plan = planPage(Arrival::skipped);
  for (size_t i = 0; i < plan.size(); ++i) parts[i]->setPosition(plan[i].end);
  // Does what the end of the chain would have done: continue if another page follows, otherwise
  // leave.
  offerButton(hasNextPage());
}

}  // namespace tib
