/*
 * Checks how long objects live under references and release pools, and how selectors compare and
 * call. Probe logs its calls and can run a hook while it is destroyed. Comparing Object::liveCount
 * before and after shows whether an object was left behind.
 */
#include <gmock/gmock.h>

#include "platform/base/Ref.h"
#include "platform/base/Selector.h"

namespace tib {
namespace {

struct Probe : Object {
  bool init() { return true; }
  bool initSucceeding(bool succeeds) { return succeeds; }
  ~Probe() override {
    if (onDestroy) onDestroy(this);
  }

  virtual void plain() { calls += "plain "; }
  void timed(double elapsed) { calls += fmt::format("{} ", elapsed); }
  void withData(Probe* sender, void* data) { calls += sender == data ? "same " : "different "; }
  int compare(Object* other) const { return other == this ? 0 : -1; }

  std::function<void(Probe*)> onDestroy;
  std::string calls;
};

struct DerivedProbe : Probe {
  void plain() override { calls += "derived "; }
};

TEST(Object, FactoryResultLivesUntilThePoolDrainsUnlessOwned) {
  const long before = Object::liveCount();
  Ref<Probe> kept;
  {
    const ReleasePool pool;
    create<Probe>();
    kept = create<Probe>();
    // A failed init yields null and leaves no object, so the live count below is up by 2 and not
    // 3.
    EXPECT_EQ(TIB_CREATE(Probe, initSucceeding(false)), nullptr);
    EXPECT_EQ(Object::liveCount(), before + 2);
    // One count is held by kept and one by the pool. Draining the pool leaves 1.
    EXPECT_EQ(kept->retainCount(), 2);
  }
  EXPECT_EQ(kept->retainCount(), 1);
  kept = nullptr;
  EXPECT_EQ(Object::liveCount(), before);
}

TEST(Object, DestructorMayHoldItselfAndPoolOthers) {
  const long before = Object::liveCount();
  int destroyed = 0;
  {
    const ReleasePool pool;
    create<Probe>()->onDestroy = [&](Probe* self) {
      // Taking and dropping a reference during destruction must not destroy the object again, so
      // destroyed stays at 1.
      const Ref<Probe> held = self;
      // Joins the pool while it is draining, and has to be released in the same drain.
      create<Probe>();
      ++destroyed;
    };
  }
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(Object::liveCount(), before);
}

TEST(Selector, ComparesByNameAndPassesOnlyWhatTheMethodTakes) {
  EXPECT_EQ(SELECTOR(Probe, plain), SELECTOR(DerivedProbe, plain));
  EXPECT_NE(SELECTOR(Probe, plain), SELECTOR(Probe, timed));

  const Ref<DerivedProbe> probe = allocate<DerivedProbe>();
  // Found by name in Probe but called virtually, so the override answers with "derived".
  SELECTOR(Probe, plain).perform(probe, probe);
  SELECTOR(Probe, timed).performWithElapsed(probe, 0.25);
  SELECTOR(Probe, withData).perform(probe, probe, probe.get());
  // A null target and an empty selector are both ignored and add nothing to the log.
  SELECTOR(Probe, plain).perform(nullptr);
  Selector().perform(probe);
  EXPECT_EQ(probe->calls, "derived 0.25 same ");
  EXPECT_EQ(SELECTOR(Probe, compare).perform(probe, nullptr), -1);
  EXPECT_EQ(probe->className(), "DerivedProbe");
}

}  // namespace
}  // namespace tib
