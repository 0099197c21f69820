/*
 * Keeps the one finder through which the live screen is reached; with none set, live answers null.
 */
#include "engine/render/menus/ScrollingScreen.h"

namespace tib {
namespace {

ScrollingScreen::Finder findLiveScreen;

}  // namespace

void ScrollingScreen::setFinder(Finder finder) { findLiveScreen = std::move(finder); }

ScrollingScreen* ScrollingScreen::live() { return findLiveScreen ? findLiveScreen() : nullptr; }

}  // namespace tib
