// The variables in force at one place of a drawing. A part sees those of whatever drew it.
#pragma once

#include "tools/bake/art/Library.h"
#include "tools/bake/art/Value.h"

namespace tib::bake {

class Scope {
public:
  explicit Scope(const Library& library) : _library(&library) {}

  const Library& library() const { return *_library; }
  void set(const std::string& name, Value value) { _variables.emplace_back(name, std::move(value)); }
  const Value* find(const std::string& name) const;

  size_t size() const { return _variables.size(); }
  // Sets the oldest variables again, so that they hide all newer ones of the same name.
  void reassert(size_t count) {
    for (size_t i = 0; i < count; ++i) set(std::string(_variables[i].first), _variables[i].second);
  }

  // Variables first, then the constants nearest to the file.
  Lookup lookupFrom(const std::string& file) const;

  // Sets every value of the named palettes, in order.
  void usePalettes(const Value& names, const std::string& from);

  // Forgets whatever was set during its life.
  class Block {
  public:
    explicit Block(Scope& scope) : _scope(scope), _size(scope._variables.size()) {}
    Block(const Block&) = delete;
    ~Block() { _scope._variables.resize(_size); }

  private:
    Scope& _scope;
    size_t _size;
  };

private:
  const Library* _library;
  std::vector<std::pair<std::string, Value>> _variables;
};

}  // namespace tib::bake
