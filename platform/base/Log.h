#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace tib {

enum class LogKind {
  progress,         ///< Shown only when verbose.
  error,            ///< Something went wrong, and the program carries on.
  glError,          ///< A drawing call failed. Fails a playtest.
  missingResource,  ///< The text is the name of a file or frame that did not load. Fails a playtest.
};

/// Writes one line to standard error, or hands it to the listener. Any thread may call it.
void logLine(LogKind kind, std::string_view text);

void setVerboseLogging(bool verbose);

/// While one exists it gets every line in place of standard error. The newest listener wins.
class LogListener {
public:
  using Handler = std::function<void(LogKind, std::string_view)>;

  explicit LogListener(Handler handler);
  ~LogListener();
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;

private:
  Handler _previous;
};

/// What happens to a line when nobody listens.
void printLogLine(LogKind kind, std::string_view text);

template <class... Arguments>
void logProgress(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
  logLine(LogKind::progress, fmt::format(format, std::forward<Arguments>(arguments)...));
}

template <class... Arguments>
void logError(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
  logLine(LogKind::error, fmt::format(format, std::forward<Arguments>(arguments)...));
}

/// For loaders, which tell their caller no more than null.
inline void reportMissingResource(std::string_view name) { logLine(LogKind::missingResource, name); }

}  // namespace tib
