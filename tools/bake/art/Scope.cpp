/*
 * Resolves names while a drawing is evaluated: the newest variable wins, then the nearest
 * constant, whose own text is evaluated by a lookup from the file that defines it. Palettes become
 * variables in the same way. Both recursions share one depth count, which ends circular
 * definitions with an error.
 */
#include "tools/bake/art/Scope.h"

#include <stdexcept>

namespace tib::bake {
namespace {

// Counts how deeply constants or palettes are being defined by one another.
struct Nesting {
  static constexpr int deepest = 50;
  static inline thread_local int depth = 0;

  // Throws before counting, as a constructor that throws gets no destructor call. 50 levels pass
  // and the 51st does not.
  explicit Nesting(const std::string& name) {
    if (depth == deepest) throw std::runtime_error("'" + name + "' is defined by itself");
    ++depth;
  }
  ~Nesting() { --depth; }
};

}  // namespace

const Value* Scope::find(const std::string& name) const {
  for (auto each = _variables.rbegin(); each != _variables.rend(); ++each) {
    if (each->first == name) return &each->second;
  }
  return nullptr;
}

Lookup Scope::lookupFrom(const std::string& file) const {
  // Refers to the scope and to `file` without copying them, so the lookup must not outlive either.
  return [this, &file](const std::string& name) {
    if (const Value* value = find(name)) return *value;
    const Element* holder = _library->holderOf(name, file);
    if (!holder) throw std::runtime_error("unknown variable '" + name + "'");
    const Nesting nesting(name);
    return interpolate(*holder->find(name), lookupFrom(holder->file));
  };
}

void Scope::usePalettes(const Value& names, const std::string& from) {
  for (const Value& name : names.list()) {
    const Element* palette = _library->palette(name.text(), from);
    if (!palette) throw std::runtime_error("unknown palette '" + name.text() + "'");
    const Nesting nesting(name.text());
    // In order, so a later attribute can use an earlier one's value, and hides what a nested
    // palette set under its name.
    for (const auto& [key, text] : palette->attributes) {
      Value value = interpolate(text, lookupFrom(palette->file));
      if (key == "palette") {
        usePalettes(value, palette->file);
      } else if (key != "id") {
        set(key, std::move(value));
      }
    }
  }
}

}  // namespace tib::bake
