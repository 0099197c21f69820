#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/media/Image.h"

namespace tib {

/// One typeface at one size in pixels. Cheap to copy; for the main thread only.
class Font {
public:
  /// The system fonts ("Helvetica", "Helvetica-Bold", …), the bundled weights ("Dosis-Medium", …) and
  /// whatever was registered. Nothing for any other name.
  static std::optional<Font> named(std::string_view name, double size);
  /// Makes a font file available, and answers the name to ask for: the file's, without its extension.
  static std::optional<std::string> registerFile(const std::filesystem::path& path);

  int lineHeight() const;
  /// Of one line of UTF-8.
  int widthOf(std::string_view line) const;
  /// One line in white, as high as `lineHeight`. With an `outline` it is a band that reaches so many
  /// pixels to either side of the letters' edges, and the picture is larger by as much all round.
  Image render(std::string_view line, int outline = 0) const;

private:
  class Face;

  explicit Font(std::shared_ptr<Face> face) : _face(std::move(face)) {}

  std::shared_ptr<Face> _face;
};

}  // namespace tib
