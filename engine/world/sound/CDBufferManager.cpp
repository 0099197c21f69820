/*
 * Maps file names to the engine's buffer ids, loading files on demand and reusing the ids of
 * released ones.
 */
#include "engine/world/sound/CDBufferManager.h"

namespace tib {

bool CDBufferManager::initWithEngine(CDSoundEngine* engine) {
  _soundEngine = engine;
  return true;
}

int CDBufferManager::bufferForFile(std::string_view file, bool create) {
  if (const auto loaded = _loadedBuffers.find(file); loaded != _loadedBuffers.end()) return loaded->second;
  if (!create) return kCDNoBuffer;

  const int id = takeBufferId();
  if (!_soundEngine->loadBuffer(id, file)) {
    // The file is not recorded, so a later request tries to load it again.
    _freedBuffers.push_back(id);
    return kCDNoBuffer;
  }
  _loadedBuffers.emplace(file, id);
  return id;
}

void CDBufferManager::releaseBufferForFile(std::string_view file) {
  const auto loaded = _loadedBuffers.find(file);
  if (loaded == _loadedBuffers.end()) return;
  _soundEngine->unloadBuffer(loaded->second);
  _freedBuffers.push_back(loaded->second);
  _loadedBuffers.erase(loaded);
}

int CDBufferManager::takeBufferId() {
  if (_freedBuffers.empty()) return _nextBufferId++;
  // Last freed, first reused: after releasing 0 and then 2, the next files get 2, 0 and then a new
  // id.
  const int id = _freedBuffers.back();
  _freedBuffers.pop_back();
  return id;
}

}  // namespace tib
