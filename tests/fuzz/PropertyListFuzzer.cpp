// Needs: platform/storage/Files.cpp
// Needs: platform/storage/Paths.cpp
// Needs: platform/storage/PropertyList.cpp
// Needs: platform/storage/Xml.cpp

#include "platform/storage/PropertyList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  tib::parsePropertyList(text);
  tib::rectFromString(text);
  tib::pointFromString(text);
  return 0;
}
