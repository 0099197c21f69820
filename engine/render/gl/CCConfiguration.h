#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/Ref.h"

namespace tib {

/// HD is a content scale of 2; the tall phone has 640 by 1136 pixels.
enum class DeviceKind : int64_t {
  unknown = -1,
  phone,
  phoneHD,
  tallPhone,
  tallPhoneHD,
  tablet,
  tabletHD,
};

/// What the device and its GL offer. The first question about GL needs a current context.
class CCConfiguration : public Object {
public:
  static CCConfiguration* sharedConfiguration();
  bool init();

  /// One byte a component, the major version highest: "7.1.2" is 0x07010200.
  static uint32_t packVersion(std::string_view version);
  uint32_t OSVersion() const { return _OSVersion; }
  uint32_t majorOSVersion() const { return _OSVersion >> 24; }
  DeviceKind runningDevice() const;

  void getOpenGLvariables();
  bool checkForGLExtension(std::string_view name);
  int maxTextureSize() { return queried()._maxTextureSize; }
  int maxTextureUnits() { return queried()._maxTextureUnits; }
  int maxSamplesAllowed() { return queried()._maxSamplesAllowed; }
  bool supportsNPOT() { return queried()._supportsNPOT; }
  bool supportsPVRTC() { return queried()._supportsPVRTC; }
  bool supportsBGRA8888() { return queried()._supportsBGRA8888; }
  bool supportsDiscardFramebuffer() { return queried()._supportsDiscardFramebuffer; }
  bool supportsShareableVAO() { return queried()._supportsShareableVAO; }

  void dumpInfo() const {}

private:
  const CCConfiguration& queried();
  bool listsExtension(std::string_view name) const;

  bool _openGLInitialized = false;
  int _maxTextureSize = 0;
  bool _supportsPVRTC = false;
  bool _supportsNPOT = false;
  bool _supportsBGRA8888 = false;
  bool _supportsDiscardFramebuffer = false;
  bool _supportsShareableVAO = false;
  int _maxSamplesAllowed = 0;
  int _maxTextureUnits = 0;
  uint32_t _OSVersion = 0;
  std::string _extensions;
};

}  // namespace tib
