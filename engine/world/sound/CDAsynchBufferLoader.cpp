/*
 * Loads a list of sound files into the engine one after another, on the thread that runs the
 * operation, and reports progress from 0 to 1 before posting completion.
 */
#include "engine/world/sound/CDAsynchBufferLoader.h"

#include "platform/base/NotificationCenter.h"

namespace tib {

bool CDBufferLoadRequest::init(int soundId, std::string_view filePath) {
  _soundId = soundId;
  _filePath = filePath;
  return true;
}

bool CDAsynchBufferLoader::init(std::vector<Ref<CDBufferLoadRequest>> requests, CDSoundEngine* engine) {
  _loadRequests = std::move(requests);
  _soundEngine = engine;
  return true;
}

void CDAsynchBufferLoader::main() {
  _soundEngine->setAsynchLoadProgress(0);
  float loaded = 0;
  for (const CDBufferLoadRequest* request : _loadRequests) {
    _soundEngine->loadBuffer(request->soundId(), request->filePath());
    // Counts files attempted: with four requests it reports 0.25, 0.5, 0.75 and 1.
    _soundEngine->setAsynchLoadProgress(++loaded / static_cast<float>(_loadRequests.size()));
  }
  // An empty list skips the loop, so this line takes progress to 1.
  _soundEngine->setAsynchLoadProgress(1);
  NotificationCenter::shared().post(kCDN_AsynchLoadComplete);
}

}  // namespace tib
