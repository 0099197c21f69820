#pragma once

#include <stdexcept>
#include <string>

namespace tib {

/// A programming error, or input that cannot be used at all.
class Exception : public std::runtime_error {
public:
  Exception(std::string name, std::string reason)
      : std::runtime_error(name + ": " + reason), _name(std::move(name)), _reason(std::move(reason)) {}

  const std::string& name() const { return _name; }
  const std::string& reason() const { return _reason; }

private:
  std::string _name;
  std::string _reason;
};

}  // namespace tib
