// Every transition, grid effect and particle preset, from start to end. To look at them side by side, set
// TIB_CONTACT_SHEET to the name of a PNG file.

#include "engine/core/actions/Storyboard.h"
#include "engine/render/sprites/CCSprite.h"
#include "engine/world/grids/SheetEffects.h"
#include "engine/world/grids/TileEffects.h"
#include "engine/world/particles/ParticlePresets.h"
#include "engine/world/transitions/CCTransitionFade.h"
#include "engine/world/transitions/CCTransitionFlip.h"
#include "engine/world/transitions/CCTransitionGrid.h"
#include "engine/world/transitions/CCTransitionMove.h"
#include "engine/world/transitions/CCTransitionProgress.h"
#include "engine/world/transitions/CCTransitionZoom.h"
#include "platform/storage/Files.h"
#include "tests/support/EngineTest.h"

namespace tib {
namespace {

// The gallery runs on a device with one pixel per point, so these serve both as the window in
// points and as the size of a screenshot.
constexpr int width = 480, height = 320;
constexpr Point middle{240, 160};

// The scenes are charts: red tells which one a pixel comes from, green and blue from where in it.

enum Source { none, old, next };

// The colour function counts y upwards like the screen, while image rows go downwards, so row 0 is
// asked for as y = down - 1.
Image paint(int across, int down, ccColor4B (*colorOf)(int x, int y)) {
  Image image = Image::blank(across, down);
  for (int i = 0; i < across * down; ++i) {
    const ccColor4B color = colorOf(i % across, down - 1 - i / across);
    std::memcpy(image.pixel(i % across, i / across), &color, sizeof color);
  }
  return image;
}

// Squares of 20 points alternate between `red` and `red` + 50, so the old scene has 200 or 250 and
// the next one 50 or 100. Green and blue grow from 0 at the left and bottom, one level for about
// 1.9 points across and 1.3 points up.
template <int red>
ccColor4B chart(int x, int y) {
  return {lowByte(red + (x / 20 + y / 20) % 2 * 50), lowByte(x * 255 / width), lowByte(y * 255 / height),
          255};
}

ccColor4B spark(int x, int y) {
  // Falls from nearly full in the middle to zero 16 pixels out. Colour equals alpha, as
  // premultiplied pixels require.
  const uint8_t alpha = lowByte(255 * std::max(0.0, 1 - std::hypot(x - 15.5, y - 15.5) / 16));
  return {alpha, alpha, alpha, alpha};
}

ccColor4B at(const Image& shot, Point place) {
  // Places count y from the bottom and picture rows from the top: y = 0 is row 319.
  return colorAt(shot, truncated(place.x), height - 1 - truncated(place.y));
}
// The limits lie between the red values of the charts, 50 to 100 and 200 to 250, with black below
// 25, so moderate rounding or shading does not change the answer.
Source sourceOf(ccColor4B color) { return color.r < 25 ? none : color.r < 150 ? next : old; }
Point originOf(ccColor4B color) { return {color.g * width / 255.0, color.b * height / 255.0}; }

/// The mean of `measure(color, place)` over the picture.
double mean(const Image& shot, auto measure) {
  // One sample for each 4 by 4 block: 120 * 80 = 9600 of them, which is also what the division
  // below gives.
  double sum = 0;
  for (int y = 1; y < height; y += 4) {
    for (int x = 1; x < width; x += 4) sum += measure(at(shot, Point(x, y)), Point(x, y));
  }
  return sum / (width * height / 16);
}

using Check = std::function<void(const Image&)>;

// Without an origin only the source is checked, as the second comparison then sets an empty point
// against itself. The tolerance of 6 points absorbs the coarse steps of the colour levels.
Check shows(Point place, Source source, std::optional<Point> origin = {}) {
  return [=](const Image& shot) {
    EXPECT_EQ(sourceOf(at(shot, place)), source) << "at " << place.x << ", " << place.y;
    EXPECT_THAT(origin ? originOf(at(shot, place)) : Point(), IsNear(origin.value_or(Point()), 6));
  };
}

/// The old scene's point `origin` has moved to `place`, and `depth` towards the eye.
Check moves(Point origin, Point place, double depth = 0) {
  // The distance of the eye from the screen, here about 276.7 points. A point at depth d appears
  // further from the middle by eye / (eye - d): with d = 61.6 the factor is 1.29, so x = 160 is
  // looked for near 137. At depth 0 the place stays as it is. The depth must remain below the
  // eye's distance.
  const double eye = height / 1.1566;
  return shows(middle + (place - middle) * (eye / (eye - depth)), old, origin);
}

// Both limits are inclusive, so 1 and 1 demand that every sample comes from that source, and 0 and
// 0 that none does.
Check covers(Source source, double least, double most) {
  return [=](const Image& shot) {
    const double share = mean(shot, [&](ccColor4B color, Point) { return sourceOf(color) == source; });
    EXPECT_THAT(share, testing::AllOf(testing::Ge(least), testing::Le(most)));
  };
}

/// How far the old scene's pixels lie from their places, on average.
Check strays(double least, double most) {
  return [=](const Image& shot) {
    const double distance = mean(shot, [](ccColor4B color, Point place) {
      // Samples that are not from the old scene add 0 but still count in the mean, so a picture
      // that is mostly black strays little. That is why many exhibits also limit the black share
      // through covers.
      return sourceOf(color) == old ? std::hypot(originOf(color).x - place.x, originOf(color).y - place.y)
                                    : 0;
    });
    EXPECT_THAT(distance, testing::AllOf(testing::Ge(least), testing::Le(most)));
  };
}

/// At least nine tenths of all light falls inside `area`.
Check glows(Rect area) {
  return [=](const Image& shot) {
    const auto light = [&](Rect part) {
      return mean(shot, [&](ccColor4B c, Point place) { return part.contains(place) ? c.r + c.g + c.b : 0; });
    };
    // The comparison is strict, so an entirely black picture fails.
    EXPECT_GT(light(area), 0.9 * light({0, 0, width, height}));
  };
}

Check tinted(uint8_t ccColor4B::*stronger, uint8_t ccColor4B::*weaker) {
  return [=](const Image& shot) {
    // Black cancels out, so only lit pixels decide: in total the stronger channel must exceed the
    // weaker by more than a fifth.
    EXPECT_GT(mean(shot, [&](ccColor4B color, Point) { return color.*stronger - 1.2 * color.*weaker; }), 0);
  };
}

// The object is made by a function because a transition needs the incoming scene, which is built
// anew for each exhibit. The Gallery finds out afterwards which of the three kinds it got.
struct Exhibit {
  /// Makes a transition to the scene, a grid effect of one second, or a particle system.
  std::function<Object*(CCScene*)> make;
  std::vector<Check> checks;
  /// When the picture is taken: at half time, unless that is blank or the same as another's.
  int frame = 30;
};

// Answers a function that can be called later, so the parameters are captured by value. The
// duration is one second throughout, which playSecond relies on.
template <class Transition>
auto transition(auto... parameters) {
  return [=](CCScene* scene) { return Transition::transitionWithDuration(1, scene, parameters...); };
}

// Has the same form as a transition's maker so that both fit into an Exhibit, but the scene is not
// used.
template <class Effect>
auto effect(auto... parameters) {
  return [=](CCScene*) { return Effect::actionWithDuration(1, parameters...); };
}

// Particle systems have no half time, so their picture is taken after 120 frames, when enough
// particles are about.
template <class Preset>
Exhibit preset(std::vector<Check> checks) {
  return {[](CCScene*) { return Preset::node(); }, std::move(checks), 120};
}

// Each entry pairs a maker with what its picture must show, in numbers worked out from the motion.
// In a slide from the left, for example, the old scene has moved 480 * sqrt(0.5) = 339 points at
// half time, not 240, so its point (61, 100) is expected at (400, 100). The random effects are
// checked by ranges instead of single points. A new entry needs a frame at which its picture
// differs from those of all the others.
std::vector<Exhibit> exhibits() {
  // Six points in from the edges, so that each lies well inside the corner tile.
  const Point bottomLeft{6, 6}, bottomRight{474, 6}, topLeft{6, 314}, topRight{474, 314};
  // Divides 480 by 320 into squares of 40 points. Places in the table are chosen with this in
  // mind: (120, 80) is a corner shared by four cells, and (140, 100) the middle of one.
  const Size cells{12, 8};
  const Check reddish = tinted(&ccColor4B::r, &ccColor4B::b), bluish = tinted(&ccColor4B::b, &ccColor4B::r);
  // clang-format off
  return {
    {transition<CCTransitionFade>(), {covers(none, 1, 1)}},
    {transition<CCTransitionCrossFade>(), {shows({400, 240}, next, Point(300, 180))}},
    {transition<CCTransitionRotoZoom>(), {shows({300, 200}, next, Point(360, 240)), covers(next, .23, .27)}, 45},
    {transition<CCTransitionJumpZoom>(), {moves({360, 240}, {300, 200}), covers(old, .23, .27)}, 15},
    {transition<CCTransitionShrinkGrow>(), {shows({400, 160}, next, Point(433, 160)), shows({40, 160}, none)}},
    {transition<CCTransitionMoveInL>(), {shows({100, 100}, next, Point(241, 100)), moves({400, 99}, {400, 99})}},
    {transition<CCTransitionMoveInR>(), {shows({300, 100}, next, Point(159, 100)), moves({60, 99}, {60, 99})}},
    {transition<CCTransitionMoveInT>(), {shows({100, 250}, next, Point(100, 156)), moves({99, 40}, {99, 40})}},
    {transition<CCTransitionMoveInB>(), {shows({100, 100}, next, Point(100, 194)), moves({99, 280}, {99, 280})}},
    {transition<CCTransitionSlideInL>(), {shows({100, 100}, next), moves({61, 100}, {400, 100})}},
    {transition<CCTransitionSlideInR>(), {shows({300, 100}, next), moves({399, 100}, {60, 100})}},
    {transition<CCTransitionSlideInT>(), {shows({100, 250}, next), moves({100, 266}, {100, 40})}},
    {transition<CCTransitionSlideInB>(), {shows({100, 100}, next), moves({100, 54}, {100, 280})}},
    {transition<CCTransitionFlipX>(), {moves({360, 200}, {300, 200})}, 20},
    {transition<CCTransitionFlipY>(), {moves({300, 240}, {300, 200})}, 20},
    {transition<CCTransitionFlipAngular>(), {covers(old, .4, .52), strays(10, 100)}, 20},
    {transition<CCTransitionZoomFlipX>(), {moves({420, 220}, {300, 200})}, 20},
    {transition<CCTransitionZoomFlipY>(), {moves({330, 280}, {300, 200})}, 20},
    {transition<CCTransitionZoomFlipAngular>(), {covers(old, .2, .24)}, 20},
    {transition<CCTransitionTurnOffTiles>(), {covers(next, .47, .53), covers(none, 0, 0)}},
    {transition<CCTransitionFadeTR>(), {shows(bottomLeft, next), shows(topLeft, next), shows(bottomRight, old)}},
    {transition<CCTransitionFadeBL>(), {shows(bottomLeft, old), shows(topLeft, old), shows(topRight, next)}},
    {transition<CCTransitionFadeUp>(), {shows(bottomRight, next), shows(topLeft, old)}},
    {transition<CCTransitionFadeDown>(), {shows(bottomRight, old), shows(topLeft, next), shows(bottomLeft, old)}},
    {transition<CCTransitionSplitCols>(), {moves({80, 140}, {80, 100}), moves({240, 60}, {240, 100})}, 15},
    {transition<CCTransitionSplitRows>(), {moves({300, 50}, {240, 50}), moves({180, 160}, middle)}, 15},
    {transition<CCTransitionPageTurn>(), {shows(bottomRight, next), shows(topLeft, old)}},
    {transition<CCTransitionPageTurn>(true), {shows(bottomRight, old), shows(topLeft, next)}},
    {transition<CCTransitionProgressRadialCCW>(), {shows(topLeft, next), covers(next, .24, .26)}, 15},
    {transition<CCTransitionProgressRadialCW>(), {shows(topRight, next), covers(next, .24, .26)}, 15},
    {transition<CCTransitionProgressHorizontal>(), {shows({237, 50}, next), moves({243, 50}, {243, 50})}},
    {transition<CCTransitionProgressVertical>(), {shows({50, 163}, next), moves({50, 157}, {50, 157})}},
    {transition<CCTransitionProgressInOut>(), {shows({125, 85}, next, Point(125, 85)), covers(old, .74, .76)}},
    {transition<CCTransitionProgressOutIn>(), {moves({125, 85}, {125, 85}), covers(next, .74, .76)}},

    {effect<CCWaves3D>(cells, 1, 40), {moves({120, 80}, {120, 80}, -36.4)}},
    {effect<CCLiquid>(cells, 1, 20), {moves({120, 80}, {101.4, 65.7}), covers(none, 0, .01)}},
    {effect<CCWaves>(cells, 1, 40, true, true), {moves({120, 80}, {91.3, 48.3})}},
    {effect<CCRipple3D>(cells, Point(160, 120), 160, 1, 80), {moves({120, 120}, {120, 120}, 24.1)}},
    {effect<CCLens3D>(cells, middle, 150), {moves({160, 160}, {160, 160}, 61.6)}},
    {effect<CCTwirl>(cells, middle, 1, 1), {moves({360, 160}, {354.6, 195.5})}, 15},
    {effect<CCShaky3D>(cells, 12, false), {strays(4, 12), covers(none, 0, .04)}},
    {effect<CCFlipX3D>(), {moves({120, 160}, {190.3, 160}, 60)}},
    {effect<CCFlipY3D>(), {moves({240, 80}, {240, 126.9}, 40)}},
    {effect<CCPageTurn3D>(cells), {shows(bottomRight, none), moves({20, 200}, {20, 200})}},
    {effect<CCShakyTiles3D>(cells, 5, false), {strays(1, 5), covers(none, .04, .12)}},
    {effect<CCShatteredTiles3D>(cells, 20, true), {strays(5, 20), covers(none, .12, .4)}},
    {effect<CCShuffleTiles>(cells, 7), {strays(30, 120), covers(none, .2, .6)}},
    {effect<CCTurnOffTiles>(cells, 7), {strays(0, 2), covers(none, .48, .52)}},
    {effect<CCWavesTiles3D>(cells, 1, 40), {moves({140, 100}, {140, 100}, -36.4), covers(none, .05, .3)}},
    {effect<CCJumpTiles3D>(cells, 1, 30), {moves({140, 60}, {140, 60}, 30), moves({340, 260}, {340, 260}, 30)}, 15},
    {effect<CCFadeOutTRTiles>(cells), {shows(bottomLeft, none), shows(topLeft, none), shows(bottomRight, old)}},
    {effect<CCFadeOutBLTiles>(cells), {shows(bottomLeft, old), shows(topLeft, old), shows(topRight, none)}},
    {effect<CCFadeOutUpTiles>(cells), {shows(bottomRight, none), shows(topLeft, old)}},
    {effect<CCFadeOutDownTiles>(cells), {shows(bottomRight, old), shows(topLeft, none), shows(bottomLeft, old)}},
    {effect<CCSplitRows>(4), {moves({340, 40}, {100, 40}), moves({100, 120}, {340, 120})}},
    {effect<CCSplitCols>(4), {moves({60, 220}, {60, 60}), moves({180, 60}, {180, 220})}},

    preset<CCParticleFireworks>({glows({140, 155, 200, 165})}),
    preset<CCParticleFire>({glows({170, 20, 140, 200}), reddish}),
    preset<CCParticleSun>({glows({205, 125, 70, 70}), reddish}),
    preset<CCParticleGalaxy>({glows({140, 60, 200, 200}), bluish}),
    preset<CCParticleFlower>({glows({170, 90, 140, 140})}),
    preset<CCParticleMeteor>({glows({60, 125, 215, 195}), bluish}),
    preset<CCParticleSpiral>({glows({190, 110, 100, 100})}),
    preset<CCParticleExplosion>({shows(middle, none), glows({20, 0, 440, 320}), reddish}),
    preset<CCParticleSmoke>({glows({190, 0, 100, 80})}),
    preset<CCParticleSnow>({glows({0, 305, 480, 15})}),
    preset<CCParticleRain>({glows({0, 20, 480, 300}), bluish}),
  };
  // clang-format on
}

void writeContactSheet(const std::vector<Image>& shots, const char* file) {
  // Pictures are shown at half size, with a gap of 4 pixels after each.
  const int columns = 8, cellWidth = width / 2 + 4, cellHeight = height / 2 + 4;
  Image sheet =
      solidImage(columns * cellWidth, (std::ssize(shots) / columns + 1) * cellHeight, {255, 255, 255, 255});
  for (int i = 0; i < std::ssize(shots); ++i) {
    // Takes every second pixel of every second row, 240 * 160 in all.
    for (int pixel = 0; pixel < width * height / 4; ++pixel) {
      const int x = pixel % (width / 2), y = pixel / (width / 2);
      // Three bytes leave the sheet's own alpha of 255 in place, whatever alpha the screenshot
      // has.
      std::memcpy(sheet.pixel(i % columns * cellWidth + x, i / columns * cellHeight + y),
                  shots[i].pixel(2 * x, 2 * y), 3);
    }
  }
  writeFileAtomically(file, encodePNG(sheet));
}

class Gallery : public EngineTest {
protected:
  // This device gives screenshots of exactly 480 by 320, which the helpers above take for granted.
  Gallery() : EngineTest({.device = "phone-small"}) {}

  void SetUp() override {
    EngineTest::SetUp();
    writeResource("old.png", paint(width, height, chart<200>));
    writeResource("next.png", paint(width, height, chart<50>));
    writeResource("fire.png", paint(32, 32, spark));
  }

  // The sprite is stretched from its lower left corner over the whole scene. A place at some
  // fraction of the window therefore shows the same fraction of the chart on every device.
  static CCScene* sceneOf(std::string_view file) {
    CCScene* scene = CCScene::node();
    CCSprite* sprite = CCSprite::spriteWithFile(file);
    sprite->setAnchorPoint({0, 0});
    sprite->setScaleX(scene->contentSize().width / sprite->contentSize().width);
    sprite->setScaleY(scene->contentSize().height / sprite->contentSize().height);
    scene->addChild(sprite);
    return scene;
  }

  // The frame that follows lets the director take up the new scene, so that it is running when the
  // caller goes on.
  void present(CCScene* first) {
    director()->replaceScene(first);
    runFrames();
  }

  /// Each of these runs its exhibit to the end, and answers the picture at `frame`.
  Image run(CCTransitionScene* transition, int frame) {
    present(transition);
    const Image shot = playSecond(frame);
    // The transition must have stepped aside by now: the incoming scene runs by itself and the
    // outgoing one has stopped.
    EXPECT_EQ(scene(), transition->inScene());
    EXPECT_FALSE(transition->outScene()->isRunning());
    // Grid transitions may leave a grid on the outgoing scene, but it must be switched off, or
    // that scene would stay distorted when shown again.
    EXPECT_TRUE(!transition->outScene()->grid() || !transition->outScene()->grid()->active());
    shows({400, 40}, next, Point(400, 40))(screenshot());
    return shot;
  }

  // Through a copy, which has to carry every parameter.
  Image run(CCGridAction* effect, int frame) {
    // Effects that move points in depth need a perspective view. It is set back below so that the
    // next exhibit starts with the flat one.
    director()->setProjection(CCDirectorProjection3D);
    // Stopping the grid is the last step of the sequence, and the two checks after the picture
    // depend on it: the old scene must be back in place with hardly any black.
    scene()->runAction(sequence(effect->copy(), CCStopGrid::action()));
    const Image shot = playSecond(frame);
    strays(0, 3)(screenshot());
    covers(none, 0, 0.01)(screenshot());
    director()->setProjection(CCDirectorProjection2D);
    return shot;
  }

  Image run(CCParticleSystem* system, int frame) {
    // The chart has to go, since its light would drown that of the particles.
    scene()->removeAllChildren();
    add(system)->setAutoRemoveOnFinish(true);
    runFrames(frame);
    const Image shot = screenshot();
    system->stopSystem();
    // With emission stopped, one step of 60 seconds outlasts the particles that are left. The
    // system must then take itself out of the scene.
    system->update(60);
    EXPECT_EQ(system->parent(), nullptr);
    return shot;
  }

  Image playSecond(int frame) {
    // The extra frame is for the start, at which no time has passed yet. Together the two calls
    // run 64 frames, a little over a second, so the action has surely ended whatever the chosen
    // frame.
    runFrames(1 + frame);
    const Image shot = screenshot();
    runFrames(63 - frame);
    return shot;
  }
};

TEST_F(Gallery, EveryEffectRunsToItsEndAndShowsAPictureOfItsOwn) {
  std::vector<Image> shots;
  for (const Exhibit& exhibit : exhibits()) {
    // The old scene must be running before the transition is made and presented, because the
    // transition takes the running scene as its outgoing one.
    present(sceneOf("old.png"));
    Object* made = exhibit.make(sceneOf("next.png"));
    SCOPED_TRACE(made->className());
    Image shot;
    // The kinds exclude each other, so one of the three lines takes the picture; the cast also
    // selects the matching overload of run.
    if (auto* kind = dynamic_cast<CCTransitionScene*>(made)) shot = run(kind, exhibit.frame);
    if (auto* kind = dynamic_cast<CCGridAction*>(made)) shot = run(kind, exhibit.frame);
    if (auto* kind = dynamic_cast<CCParticleSystem*>(made)) shot = run(kind, exhibit.frame);

    for (const Check& check : exhibit.checks) check(shot);
    // Two exhibits with the same picture would suggest that one effect does the work of another,
    // or that neither does anything at its frame.
    for (const Image& earlier : shots) EXPECT_FALSE(shot.pixels == earlier.pixels);
    shots.push_back(shot);
    // Releases the scenes and effects of this round before the next one begins.
    drainPool();
  }
  if (const char* file = std::getenv("TIB_CONTACT_SHEET")) writeContactSheet(shots, file);
}

TEST_F(Gallery, SnapshotsAndGridsKeepThePictureInPlaceOnEveryDevice) {
  // One of each technique: the first transition wipes with a snapshot of the scene, the second
  // works through a grid of tiles.
  const std::function<CCScene*(CCScene*)> kinds[] = {transition<CCTransitionProgressVertical>(),
                                                     transition<CCTransitionFadeDown>()};
  for (const char* device : {"phone", "phone-large", "phone-wide", "tablet-hd"}) {
    SCOPED_TRACE(device);
    restart({.device = device, .colorFormat = colorFormatRGB565});
    for (const auto& kind : kinds) {
      present(sceneOf("old.png"));
      present(kind(sceneOf("next.png")));
      // The transition has barely begun, so the old scene must still fill the window undistorted,
      // whatever the window's shape or scale.
      runFrames(2);
      const Size window = director()->winSize();
      const ccColor4B color = pixelAt({0.9 * window.width, 0.4 * window.height});
      EXPECT_EQ(sourceOf(color), old);
      // The expected place is (432, 128) on the chart. The colours went through RGB565, where one
      // step of blue is worth about 10 points and one of green about 8, so the tolerance is wider
      // than elsewhere.
      EXPECT_THAT(originOf(color), IsNear({0.9 * width, 0.4 * height}, 12));
    }
  }
}

TEST_F(Gallery, AWipeWithoutAShapeStillHandsOver) {
  CCScene* incoming = sceneOf("next.png");
  // The base class has no wipe of its own. It must hand over within a few frames and not wait out
  // the second or stay on screen for good.
  present(CCTransitionProgress::transitionWithDuration(1, incoming));
  runFrames(3);
  EXPECT_EQ(scene(), incoming);
}

}  // namespace
}  // namespace tib
