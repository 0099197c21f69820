#include <algorithm>

#include "engine/core/director/CCDirector.h"
#include "engine/render/textures/CCRenderTexture.h"
#include "game/gui/Widgets.h"
#include "game/gui/outside/Outside.h"
#include "platform/host/Device.h"

namespace tib {
namespace {

constexpr int killPictureStart = 145;
constexpr int killPictureFrame = 160;
constexpr int framesBetweenPictures = 1800;
constexpr double previewSide = 284;

void showRecordButton(const Gui& gui) { setPicture(*gui.shared.Button_Record, recordPicture(gui)); }

void stopAndKeep(Gui& gui, bool presents) {
  ScreenRecorder::shared().stopRecording([layer = Ref(&gui.layer), presents](RecordingPreview* preview) {
    if (!preview || layer->state().course.hasLeft) return;
    layer->state().video.globalPreviewViewController = preview;
    if (presents) preview->present();
  });
}

void startScreenRecording(Gui& gui) {
  if (!gui.video.recording) return stopAndKeep(gui, true);
  ScreenRecorder::shared().startRecording([layer = Ref(&gui.layer)](bool started) {
    Gui& gui = layer->state();
    if (gui.course.hasLeft || !gui.video.recording) return;
    started ? layer->scheduleOnce(SELECTOR(gameGUI, makeScreenForVideo), 1.0) : pushRecord(gui);
  });
}

void showScreenRecording(Gui& gui) {
  click();
  if (gui.video.globalPreviewViewController) gui.video.globalPreviewViewController->present();
}

/// The larger phones draw more than the logical window's points.
Size pictureSize(const Gui& gui) {
  if (gui.layout.isTablet) return gui.layout.size();
  const double pixels = CCDirector::sharedDirector()->winSizeInPixels().width;
  return gui.layout.size() * (pixels == 1624 ? 1.175 : pixels == 1472 ? 1.3 : pixels == 1334 ? 1.2 : 1);
}

/// The picture holds the screen about its middle at the screen's own pixels, which on the larger phones are
/// more to the point than the picture's: the level shows that much larger in it.
double drawnLarger(const Gui& gui) {
  return CCDirector::sharedDirector()->winSizeInPixels().width / ccContentScaleFactor /
         gui.layout.size().width;
}

/// Into a texture that stays with the level: reading it back at once would stall the frame.
void drawLevel(Gui& gui) {
  const Size size = pictureSize(gui);
  const int width = truncated(size.width), height = truncated(size.height);
  Ref<CCRenderTexture>& canvas = gui.video.img;
  if (!canvas || canvas->contentSize() != Size(width, height)) {
    // The screen's own format, so that the picture can be taken from it.
    canvas = CCRenderTexture::renderTextureWithWidth(width, height, kCCTexture2DPixelFormat_RGB565);
    canvas->sprite()->texture()->setAntiAliasTexParameters();
  }
  const bool showsInterface = gui.video.screenCounter != 0 && !gui.video.recording;
  if (showsInterface && size == gui.layout.size()) {
    // The screen still holds the last frame, which is the same picture: drawing it again would double
    // the cost of this one.
    return canvas->copyFromFramebuffer();
  }
  gui.layer.setVisible(showsInterface);
  canvas->beginWithClear(0, 0, 0, 1);
  gui.layer.parent()->visit();
  canvas->end();
  gui.layer.setVisible(true);
}

}  // namespace

bool hasScreenRecorder() { return leadingInteger(Device::current().systemVersion) >= 9; }

std::string recordPicture(const Gui& gui) {
  return gui.skinned(gui.video.recording ? "stopRecord" : "startRecord");
}

void pushRecord(Gui& gui) {
  if (!gui.course.Intro) click();
  gui.video.recording = !gui.video.recording;
  showRecordButton(gui);
  startScreenRecording(gui);
}

void stopScreenRecording(Gui& gui) { stopAndKeep(gui, false); }

void stopRecordBreak(Gui& gui) {
  if (!std::exchange(gui.video.recording, false)) return;
  showRecordButton(gui);
  stopScreenRecording(gui);
}

void makeScreenForVideo(Gui& gui) {
  Gui::Video& video = gui.video;
  // An end panel is showing the last picture.
  if (video.videoFrame) return;
  CCDirector::sharedDirector()->setNextDeltaTimeZero(true);
  drawLevel(gui);
  dismiss(video.videoPreviewSprite);
  CCSprite* picture = CCSprite::spriteWithTexture(video.img->sprite()->texture());
  // A framebuffer's first row is its lowest.
  picture->setFlipY(true);
  picture->setBlendFunc(blendPremultiplied);
  picture->setOpacityModifyRGB(true);
  video.videoPreviewSprite = gui.add(picture, {-gui.W() / 2, gui.H() / 2}, 10);
  picture->setScale(0.2f * gui.t());
  picture->setVisible(false);
}

void watchForKills(Gui& gui) {
  Gui::Video& video = gui.video;
  if (video.recording) return;
  const bool hasKilled = std::exchange(video.killsSeen, gui.counters.iAllKills) != gui.counters.iAllKills;
  if (hasKilled && video.screenDelay <= 0) {
    video.screenCounter = killPictureStart;
    video.screenDelay = framesBetweenPictures;
  }
  if (video.screenCounter != 0 && ++video.screenCounter == killPictureFrame) {
    makeScreenForVideo(gui);
    video.screenCounter = 0;
  }
  if (video.screenDelay > 0) --video.screenDelay;
}

std::optional<Image> levelPicture(const Gui& gui) {
  if (!gui.video.img) return std::nullopt;
  return gui.video.img->getUIImage();
}

namespace {

/// A narrow screen has no room for the frame at its place beside the panel; it stays a little inside the
/// edge.
Point withinScreen(const Gui& gui, Point position, const CCSprite& frame) {
  const double reach = frame.contentSize().width * frame.scale() / 2 + 4 * gui.t();
  return {std::clamp(position.x, reach, gui.W() - reach), position.y};
}

}  // namespace

CCMenuItem* showVideoPreview(Gui& gui, Point position, int64_t frameZ, int64_t buttonZ) {
  Gui::Video& video = gui.video;
  video.videoFrame = gui.add(fileSprite("videoFrame.png"), position, frameZ);
  video.videoFrame->setScale(1.1f);
  position = withinScreen(gui, position, *video.videoFrame);
  video.videoFrame->setPosition(position);
  if (CCSprite* picture = video.videoPreviewSprite) {
    // A square of design points about the screen's middle, so that a tablet, which draws the level twice as
    // large, shows as much of it as a phone does, and not only the hero.
    const double drawn = drawnLarger(gui);
    const double side = previewSide * gui.t() * drawn;
    picture->setPosition(position);
    picture->setVisible(true);
    picture->setScale(static_cast<float>(0.38 / drawn));
    picture->setTextureRect({video.img->contentSize().centre() - Point(side, side) / 2, {side, side}});
  } else {
    video.emptyPreview = gui.add(fileSprite("videoFrameEmpty.png"), position, 10);
  }

  CCMenuItem* play = button("buttonPlayShare.png", GUI_ACTION(gui, showScreenRecording));
  video.buttonPlayShareMenu = addButton(gui.layer, play, position, buttonZ);
  play->runAction(forever(
      sequence(delay(1.5), easeInOut(scaleTo(0.2, 1.3f), 2), easeInOut(scaleTo(0.2, 1.2f), 2), delay(1.5))));
  appear({video.videoFrame, video.videoPreviewSprite, video.emptyPreview, play});
  return play;
}

}  // namespace tib
