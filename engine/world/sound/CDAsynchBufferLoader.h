#pragma once

#include <string>
#include <vector>

#include "engine/world/sound/CDOperation.h"
#include "engine/world/sound/CDSoundEngine.h"

namespace tib {

/// A file to load, and the buffer id to load it into.
class CDBufferLoadRequest : public Object {
public:
  bool init(int soundId, std::string_view filePath);

  int soundId() const { return _soundId; }
  const std::string& filePath() const { return _filePath; }

private:
  std::string _filePath;
  int _soundId = 0;
};

/// Loads a list of files into an engine, and keeps the engine's progress up to date.
class CDAsynchBufferLoader : public CDOperation {
public:
  bool init(std::vector<Ref<CDBufferLoadRequest>> requests, CDSoundEngine* engine);
  void main() override;

private:
  std::vector<Ref<CDBufferLoadRequest>> _loadRequests;
  Ref<CDSoundEngine> _soundEngine;
};

}  // namespace tib
