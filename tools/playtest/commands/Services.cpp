// The command that tells the stand-ins for outside services how to behave.

#include "platform/services/AdClient.h"
#include "platform/services/Dialogs.h"
#include "platform/services/Leaderboards.h"
#include "platform/services/Network.h"
#include "platform/services/ScreenRecorder.h"
#include "platform/services/Store.h"
#include "tools/playtest/Command.h"

namespace tib {
namespace {

using Behaviour = Store::Behaviour;

// Writes both fields each time, so no state depends on the one before it. "store on" after "store
// fails" brings back Behaviour::ask through the default argument, and "store off" does the same
// while it makes the store unavailable.
void setStore(bool available, Behaviour behaviour = Behaviour::ask) {
  Store::shared().available = available;
  Store::shared().behaviour = behaviour;
}

// As with the store, both fields are written: "ads on" and "ads off" each clear a failure that
// "ads fails" had set.
void setAds(bool available, bool failsToShow = false) {
  AdClient::shared().available = available;
  AdClient::shared().failsToShow = failsToShow;
}

/// "on" is how each begins.
constexpr std::pair<std::string_view, void (*)()> states[] = {
    {"store on", [] { setStore(true); }},
    {"store off", [] { setStore(false); }},
    {"store buys", [] { setStore(true, Behaviour::buy); }},
    {"store cancels", [] { setStore(true, Behaviour::cancel); }},
    {"store fails", [] { setStore(true, Behaviour::fail); }},
    {"ads on", [] { setAds(true); }},
    {"ads off", [] { setAds(false); }},
    {"ads fails", [] { setAds(true, true); }},
    {"network on", [] { Network::shared().setFlags(routeFlag::reachable | routeFlag::isDirect); }},
    {"network off", [] { Network::shared().setFlags(0); }},
    {"leaderboards on", [] { Leaderboards::shared().available = true; }},
    {"leaderboards off", [] { Leaderboards::shared().available = false; }},
    {"recorder on", [] { ScreenRecorder::shared().available = true; }},
    {"recorder off", [] { ScreenRecorder::shared().available = false; }},
    {"mail on", [] { Dialogs::shared().mailAvailable = true; }},
    {"mail off", [] { Dialogs::shared().mailAvailable = false; }},
};

void service(Playtest&, const Arguments& arguments) {
  // The two words are joined by one space to match the names in the table, so "store" and "buys"
  // look for "store buys".
  const std::string wanted = arguments.text(0) + " " + arguments.text(1);
  std::string known;
  for (const auto& [name, apply] : states) {
    // Names are compared whole, and the first match applies its state and ends the command.
    if (name == wanted) return apply();
    // Collects the names passed over so far. Only when none has matched is the list complete, and
    // then it goes into the failure message.
    known += fmt::format(" \"{}\"", name);
  }
  Playtest::fail(fmt::format("there is no \"{}\"; there are:{}", wanted, known));
}

// The usage runs the words together, but not every pair exists: "mail buys" is in no entry and
// fails with the list of those that are.
const CommandTable commands = {
    {"service", "store|ads|network|leaderboards|recorder|mail on|off|fails|buys|cancels", service}};

}  // namespace
}  // namespace tib
