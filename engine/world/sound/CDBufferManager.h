#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/world/sound/CDSoundEngine.h"

namespace tib {

constexpr int kCDNoBuffer = -1;

/// Knows which of the sound engine's buffers holds which file.
class CDBufferManager : public Object {
public:
  bool initWithEngine(CDSoundEngine* engine);
  CDSoundEngine* soundEngine() const { return _soundEngine; }

  /// The file's buffer id, or `kCDNoBuffer`. With `create` a file not yet held is loaded now.
  int bufferForFile(std::string_view file, bool create);
  void releaseBufferForFile(std::string_view file);

private:
  int takeBufferId();

  std::map<std::string, int, std::less<>> _loadedBuffers;
  std::vector<int> _freedBuffers;
  Ref<CDSoundEngine> _soundEngine;
  int _nextBufferId = 0;
};

}  // namespace tib
