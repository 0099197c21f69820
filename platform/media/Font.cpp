/*
 * Finds fonts by name, opens them through SDL_ttf, and measures or draws single lines with them. A
 * name is sought among the registered files first, then the system names, then the bundled family.
 * Opened faces are cached by path and size, so several `Font` objects can share one face, and
 * whatever changes a face must undo it before returning.
 */
#include "platform/media/Font.h"

#include <SDL_ttf.h>

#include <cmath>
#include <map>

#include "platform/media/Surface.h"
#include "platform/storage/Bundle.h"
#include "platform/storage/Files.h"

namespace tib {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view bundledFamily = "Dosis-";
/// Lets a sheet report a damaged bundle.
constexpr std::string_view installedFontFolder = "/usr/share/fonts/opentype/dosis";

constexpr std::pair<std::string_view, std::string_view> systemFonts[] = {
    {"Helvetica", "Dosis-Medium"}, {"Helvetica-Bold", "Dosis-Bold"},        {"Marker Felt", "Dosis-SemiBold"},
    {"Kabel", "Dosis-Bold"},       {"Doctor Soos Bold", "Dosis-ExtraBold"},
};

/// SDL takes whole points only; at an eighth of the usual 72 dots an inch, a point is an eighth of a pixel.
constexpr int stepsPerPixel = 8;
// This is 9. A size of 12.5 pixels becomes 100 steps, and 100 points at 9 dots an inch are 100 * 9
// / 72 = 12.5 pixels again.
constexpr unsigned dotsPerInch = 72 / stepsPerPixel;
constexpr double maxPixelSize = 2048;
constexpr size_t maxOpenFaces = 32;

std::map<std::string, fs::path, std::less<>>& registeredFiles() {
  static std::map<std::string, fs::path, std::less<>> files;
  return files;
}

std::optional<fs::path> bundledFile(const std::string& name) {
  // An otf in the bundle wins over a ttf, and either wins over the installed folder.
  for (const char* extension : {"otf", "ttf"}) {
    const std::string path = Bundle::main().pathForResource(name, extension);
    if (!path.empty()) return path;
  }
  const fs::path installed = fs::path(installedFontFolder) / (name + ".otf");
  return fileExists(installed) ? std::optional(installed) : std::nullopt;
}

std::optional<fs::path> fileOfFont(std::string_view name) {
  if (const auto found = registeredFiles().find(name); found != registeredFiles().end()) return found->second;
  for (const auto& [systemName, weight] : systemFonts) {
    if (name == systemName) return bundledFile(std::string(weight));
  }
  return name.starts_with(bundledFamily) ? bundledFile(std::string(name)) : std::nullopt;
}

}  // namespace

// Owns one open font together with one start of the library.
class Font::Face {
public:
  /// Null when the file holds no font.
  static std::shared_ptr<Face> open(const fs::path& path, int sizeInSteps) {
    auto face = std::make_shared<Face>();
    if (face->_libraryStarted)
      face->handle = TTF_OpenFontDPI(path.c_str(), sizeInSteps, dotsPerInch, dotsPerInch);
    if (!face->handle) return nullptr;
    TTF_SetFontHinting(face->handle, TTF_HINTING_LIGHT);
    return face;
  }

  ~Face() {
    // The font has to be closed while the library is still running.
    if (handle) TTF_CloseFont(handle);
    if (_libraryStarted) TTF_Quit();
  }

  TTF_Font* handle = nullptr;

private:
  /// SDL counts these, so the library lives exactly as long as the last face.
  bool _libraryStarted = TTF_Init() == 0;
};

std::optional<Font> Font::named(std::string_view name, double size) {
  // Put this way round, the test also turns away NaN, for which both comparisons are false.
  if (!(size >= 1 && size <= maxPixelSize)) return std::nullopt;
  const std::optional<fs::path> path = fileOfFont(name);
  if (!path) return std::nullopt;

  // An open face keeps the letters that it has drawn.
  static std::map<std::pair<fs::path, int>, std::shared_ptr<Face>> openFaces;
  // Sizes that round to the same step share a face: 10.06 * 8 = 80.48 gives 80, as does 10.
  const std::pair key(*path, static_cast<int>(std::lround(size * stepsPerPixel)));
  if (const auto found = openFaces.find(key); found != openFaces.end()) return Font(found->second);

  const std::shared_ptr<Face> face = Face::open(key.first, key.second);
  if (!face) return std::nullopt;
  // A full cache is emptied as a whole. Fonts still in use keep their faces through their own
  // shared pointers.
  if (openFaces.size() >= maxOpenFaces) openFaces.clear();
  openFaces.emplace(key, face);
  return Font(face);
}

std::optional<std::string> Font::registerFile(const fs::path& path) {
  // Opened at one pixel just to see whether the file holds a font, and closed again at once.
  if (!Face::open(path, stepsPerPixel)) return std::nullopt;
  const std::string name = path.stem();
  registeredFiles()[name] = path;
  return name;
}

int Font::lineHeight() const { return std::max(1, TTF_FontHeight(_face->handle)); }

int Font::widthOf(std::string_view line) const {
  int width = 0;
  // The copy supplies the terminating zero, which a `string_view` need not have.
  if (!line.empty()) TTF_SizeUTF8(_face->handle, std::string(line).c_str(), &width, nullptr);
  return width;
}

Image Font::render(std::string_view line, int outline) const {
  // Setting the outline empties the face's store of letters.
  if (outline > 0) TTF_SetFontOutline(_face->handle, outline);
  Surface surface(TTF_RenderUTF8_Blended(_face->handle, std::string(line).c_str(), {255, 255, 255, 255}));
  // Other fonts may share this face, and they measure and draw without an outline.
  if (outline > 0) TTF_SetFontOutline(_face->handle, 0);
  // A failed rendering leaves a null surface, which becomes an empty image.
  return imageFromSurface(std::move(surface)).value_or(Image());
}

}  // namespace tib
