/*
 * Polls SDL twice a second for a game controller until one is found, the time is up or the search
 * is stopped. All three endings go through stop, which schedules the completion. If SDL's
 * subsystem does not start, the search just runs out its time.
 */
#include "platform/services/ControllerDiscovery.h"

#include <SDL.h>

#include <utility>

namespace tib {
namespace {

constexpr double secondsBetweenLooks = 0.5;

bool isControllerConnected() {
  SDL_JoystickUpdate();
  for (int device = 0; device < SDL_NumJoysticks(); ++device) {
    if (SDL_IsGameController(device)) return true;
  }
  return false;
}

}  // namespace

ControllerDiscovery::~ControllerDiscovery() { stopLooking(); }

void ControllerDiscovery::start(std::function<void()> completion) {
  // A search already running ends here, and its completion still runs.
  stop();
  _completion = std::move(completion);
  _watchesDevices = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  const double end = RunLoop::main().time() + searchSeconds;
  _timer = RunLoop::main().every(secondsBetweenLooks, [this, end] {
    if (RunLoop::main().time() >= end || (_watchesDevices && isControllerConnected())) stop();
  });
}

void ControllerDiscovery::stop() {
  stopLooking();
  if (_completion) later(std::exchange(_completion, {}));
}

void ControllerDiscovery::stopLooking() {
  RunLoop::main().cancel(std::exchange(_timer, 0));
  // Quits only what start initialised, as SDL counts the users of a subsystem.
  if (std::exchange(_watchesDevices, false)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

}  // namespace tib
