#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Value.h"

namespace tib {

/// Gets the parts of an XML document in the order of its text.
class XmlHandler {
public:
  virtual ~XmlHandler() = default;

  /// `attributes` is a map of texts.
  virtual void startElement(std::string_view name, const Value& attributes) = 0;
  virtual void endElement(std::string_view name) = 0;
  /// One run of text may arrive in several pieces.
  virtual void characters(std::string_view text) = 0;
};

/// Answers what is wrong with the document, if anything; the handler has had all that came before the
/// fault. A handler may parse another document meanwhile. External entities are never read.
std::optional<std::string> parseXml(std::string_view document, XmlHandler& handler);

}  // namespace tib
