/*
 * Passes each line to the current listener or, without one, to standard error. One mutex covers
 * both the delivery of a line and the exchange of listeners, so a listener is not replaced by
 * another thread in the middle of a call. Each listener keeps the one it displaced and puts it
 * back at its end.
 */
#include "platform/base/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>

namespace tib {
namespace {

// Recursive, so that a listener can log a line itself without locking up its own thread.
std::recursive_mutex logMutex;
LogListener::Handler listener;
// Atomic because it is read and written without the mutex.
std::atomic<bool> verboseLogging = false;

}  // namespace

void logLine(LogKind kind, std::string_view text) {
  const std::lock_guard lock(logMutex);
  listener ? listener(kind, text) : printLogLine(kind, text);
}

void printLogLine(LogKind kind, std::string_view text) {
  const bool isMissing = kind == LogKind::missingResource;
  // Errors and failed drawing calls are printed even when not verbose.
  if ((kind == LogKind::progress || isMissing) && !verboseLogging) return;
  std::fputs(fmt::format("{}{}\n", isMissing ? "Not found: " : "", text).c_str(), stderr);
}

void setVerboseLogging(bool verbose) { verboseLogging = verbose; }

LogListener::LogListener(Handler handler) {
  const std::lock_guard lock(logMutex);
  _previous = std::exchange(listener, std::move(handler));
}

LogListener::~LogListener() {
  const std::lock_guard lock(logMutex);
  // Listeners have to end in the reverse order of their making, or an older one would put back its
  // predecessor while a newer one is still in use.
  listener = std::move(_previous);
}

}  // namespace tib
