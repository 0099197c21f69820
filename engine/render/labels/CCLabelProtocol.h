#pragma once

#include <string>
#include <string_view>

namespace tib {

/// A node that shows a text, given in UTF-8.
class CCLabelProtocol {
public:
  virtual const std::string& string() const = 0;
  virtual void setString(std::string_view text) = 0;

protected:
  ~CCLabelProtocol() = default;
};

}  // namespace tib
