/*
 * Answers what the device, its system and its GL can do. The system version is read in init(), the
 * GL values on the first question that finds a context, after which they are kept. The kind of
 * device is worked out anew at each call, since it depends on the content scale.
 */
#include "engine/render/gl/CCConfiguration.h"

#include <fmt/core.h>

#include "engine/core/director/CCDirector.h"
#include "platform/base/Numbers.h"
#include "platform/host/Device.h"
#include "platform/host/GL.h"

namespace tib {

CCConfiguration* CCConfiguration::sharedConfiguration() {
  static const Ref<CCConfiguration> shared = create<CCConfiguration>();
  return shared;
}

bool CCConfiguration::init() {
  _OSVersion = packVersion(Device::current().systemVersion);
  return true;
}

uint32_t CCConfiguration::packVersion(std::string_view version) {
  uint32_t packed = 0;
  // The multiplier falls by a byte a round and reaches 0 after four components, so further ones
  // are ignored and absent ones count as 0: "10.3" gives 10 << 24 plus 3 << 16, or 0x0A030000.
  for (uint32_t multiplier = 1 << 24; multiplier != 0; multiplier >>= 8) {
    packed += static_cast<uint32_t>(leadingInteger(version)) * multiplier;
    const size_t dot = version.find('.');
    if (dot == std::string_view::npos) break;
    version.remove_prefix(dot + 1);
  }
  return packed;
}

DeviceKind CCConfiguration::runningDevice() const {
  const Device& device = Device::current();
  const bool isHD = ccContentScaleFactor == 2;
  if (device.isTablet()) return isHD ? DeviceKind::tabletHD : DeviceKind::tablet;
  if (device.idiom != InterfaceIdiom::phone) return DeviceKind::unknown;
  if (device.preferredModeSize() == Size(640, 1136)) {
    return isHD ? DeviceKind::tallPhoneHD : DeviceKind::tallPhone;
  }
  return isHD ? DeviceKind::phoneHD : DeviceKind::phone;
}

void CCConfiguration::getOpenGLvariables() {
  if (_openGLInitialized) return;
  const GLubyte* extensions = glGetString(GL_EXTENSIONS);
  // With no context yet, a later question tries again.
  if (!extensions) return;
  // The spaces at both ends let listsExtension() match whole names, the first and last included,
  // and not a mere part of a longer name.
  _extensions = fmt::format(" {} ", reinterpret_cast<const char*>(extensions));

  if (majorOSVersion() >= 4) {
    _maxSamplesAllowed = glInteger(glMaxSamples);
    // A driver without multisampling refuses that question, which is no fault.
    if (_maxSamplesAllowed == 0) glGetError();
  }
  _maxTextureSize = glInteger(GL_MAX_TEXTURE_SIZE);
  _maxTextureUnits = glInteger(GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS);
  _supportsNPOT = true;
  // Needs _extensions to be filled. checkForGLExtension() would not do here: it calls this method
  // again, without end, as _openGLInitialized is not yet set.
  _supportsPVRTC = listsExtension("GL_IMG_texture_compression_pvrtc");
  _supportsBGRA8888 =
      listsExtension("GL_IMG_texture_format_BGRA8888") || listsExtension("GL_APPLE_texture_format_BGRA8888");
  _supportsDiscardFramebuffer = listsExtension("GL_EXT_discard_framebuffer");
  _supportsShareableVAO = listsExtension("GL_APPLE_vertex_array_object");
  _openGLInitialized = true;
}

bool CCConfiguration::checkForGLExtension(std::string_view name) { return queried().listsExtension(name); }

const CCConfiguration& CCConfiguration::queried() {
  getOpenGLvariables();
  return *this;
}

bool CCConfiguration::listsExtension(std::string_view name) const {
  return !name.empty() && _extensions.find(fmt::format(" {} ", name)) != std::string::npos;
}

}  // namespace tib
