#pragma once

#include <string_view>
#include <type_traits>

#include "platform/base/Object.h"

namespace tib {

/// A method as a value, compared by name: `SELECTOR(MapScene, pushPlay)`. The method takes any of the
/// elapsed time, an object (of any class) and a data pointer, and gets only those that it asks for.
class Selector {
public:
  struct Arguments {
    double elapsed = 0;
    Object* object = nullptr;
    void* data = nullptr;
  };

  constexpr Selector() = default;
  constexpr Selector(std::nullptr_t) {}

  template <auto Method>
  static constexpr Selector named(std::string_view name) {
    return Selector(
        name, [](Object* target, const Arguments& arguments) { return invoke(Method, target, arguments); });
  }

  std::string_view name() const { return _name; }
  explicit operator bool() const { return _thunk != nullptr; }
  bool operator==(const Selector& other) const { return _name == other._name; }

  /// Calls the method, unless the selector or the target is null. Answers its result where that is a
  /// whole number, as a comparison is, and 0 otherwise.
  long perform(Object* target, Object* object = nullptr, void* data = nullptr) const {
    return target && _thunk ? _thunk(target, {0, object, data}) : 0;
  }

  void performWithElapsed(Object* target, double elapsed) const {
    if (target && _thunk) _thunk(target, {elapsed, nullptr, nullptr});
  }

private:
  using Thunk = long (*)(Object*, const Arguments&);

  constexpr Selector(std::string_view name, Thunk thunk) : _name(name), _thunk(thunk) {}

  template <class Parameter>
  static Parameter pick(const Arguments& arguments) {
    if constexpr (std::is_floating_point_v<Parameter>) {
      return static_cast<Parameter>(arguments.elapsed);
    } else if constexpr (std::is_same_v<Parameter, void*>) {
      return arguments.data;
    } else {
      return dynamic_cast<Parameter>(arguments.object);
    }
  }

  template <class Class, class Result, class... Parameters>
  static long call(auto method, Object* target, [[maybe_unused]] const Arguments& arguments) {
    Class& receiver = dynamic_cast<Class&>(*target);
    if constexpr (std::is_integral_v<Result> || std::is_enum_v<Result>) {
      return static_cast<long>((receiver.*method)(pick<Parameters>(arguments)...));
    } else {
      (receiver.*method)(pick<Parameters>(arguments)...);
      return 0;
    }
  }

  template <class Class, class Result, class... Parameters>
  static long invoke(Result (Class::*method)(Parameters...), Object* target, const Arguments& arguments) {
    return call<Class, Result, Parameters...>(method, target, arguments);
  }

  template <class Class, class Result, class... Parameters>
  static long invoke(Result (Class::*method)(Parameters...) const, Object* target,
                     const Arguments& arguments) {
    return call<Class, Result, Parameters...>(method, target, arguments);
  }

  std::string_view _name;
  Thunk _thunk = nullptr;
};

}  // namespace tib

#define SELECTOR(Class, method) ::tib::Selector::named<&Class::method>(#method)
