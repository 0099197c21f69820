/*
 * Checks that scheduled notifications are kept in the shared save store and come back after a
 * launch, until they are cancelled or their time passes. A launch is imitated by resetting the
 * services and reopening the store on the same folder, so what is read afterwards can only come
 * from the disk.
 */
#include <gtest/gtest.h>

#include "platform/services/LocalNotifications.h"
#include "platform/storage/SaveStore.h"
#include "tests/support/TemporaryFolder.h"

namespace tib {
namespace {

class LocalNotificationsTest : public testing::Test {
protected:
  LocalNotificationsTest() { SaveStore::standard().open(folder.path()); }
  // Service and store are shared by the whole process, so each test has to leave both reset and
  // closed for the next one.
  ~LocalNotificationsTest() override {
    ServiceBase::resetAll();
    SaveStore::standard().close();
  }

  /// As the end of the process and the next launch would.
  void relaunch() {
    ServiceBase::resetAll();
    SaveStore::standard().close();
    SaveStore::standard().open(folder.path());
  }
  static LocalNotifications& notifications() { return LocalNotifications::shared(); }

  // Being a member, it exists before the constructor's body opens the store in it and goes only
  // after the destructor's body has closed the store.
  TemporaryFolder folder;
};

TEST_F(LocalNotificationsTest, ScheduledOnesOutlastALaunchUntilCancelled) {
  const Date now = Date::now();
  notifications().schedule({.alertBody = "Lives are full", .fireDate = now + 5400});
  notifications().schedule({.alertBody = "Gift",
                            .fireDate = now + 43200,
                            .playsSound = false,
                            .badgeNumber = 3,
                            .userInfo = {{"RewardedKey", "watchRewardedVideo"}}});
  ASSERT_TRUE(SaveStore::standard().synchronize());
  relaunch();

  const std::vector<LocalNotification> kept = notifications().scheduled();
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0].alertBody, "Lives are full");
  EXPECT_EQ(kept[0].fireDate, now + 5400);
  // Never set above, so the default of true has to survive the launch too.
  EXPECT_TRUE(kept[0].playsSound);
  EXPECT_EQ(kept[1].alertBody, "Gift");
  EXPECT_FALSE(kept[1].playsSound);
  EXPECT_EQ(kept[1].badgeNumber, 3);
  EXPECT_EQ(kept[1].userInfo, (ValueMap{{"RewardedKey", "watchRewardedVideo"}}));

  notifications().cancelAll();
  // The cancelling itself must reach the disk, or the relaunch would bring both notifications
  // back.
  ASSERT_TRUE(SaveStore::standard().synchronize());
  relaunch();
  EXPECT_TRUE(notifications().scheduled().empty());
}

TEST_F(LocalNotificationsTest, OnesWhoseTimeHasPassedAreNoLongerScheduled) {
  notifications().schedule({.alertBody = "Past", .fireDate = Date::now() - 1});
  notifications().schedule({.alertBody = "Coming", .fireDate = Date::now() + 60});
  const std::vector<LocalNotification> left = notifications().scheduled();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].alertBody, "Coming");
}

}  // namespace
}  // namespace tib
