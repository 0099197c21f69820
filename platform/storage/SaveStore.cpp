/*
 * Keeps the saved values in memory and passes on what changed at the end of each run loop turn.
 * `set` notes in `_before` what a key held, and `handOverChanges` compares that with the present
 * value and submits the differences to the writer's thread. `_writer` exists just while a file is
 * open; without it, values change in memory alone.
 */
#include "platform/storage/SaveStore.h"

#include <utility>

#include "platform/base/Log.h"
#include "platform/base/ReleasePool.h"
#include "platform/base/RunLoop.h"
#include "platform/storage/SaveFile.h"
#include "platform/storage/SaveWriter.h"

namespace tib {

SaveStore& SaveStore::standard() {
  static SaveStore store;
  return store;
}

SaveStore::SaveStore() = default;

SaveStore::~SaveStore() { close(); }

void SaveStore::open(const std::string& folder) {
  if (_writer) close();
  auto file = std::make_unique<SaveFile>(folder);
  SaveFile::Contents saved = file->load();
  _writer = std::make_unique<SaveWriter>(std::move(file));

  // What was set before opening counts as changed from null, so the next hand-over writes it. This
  // must come before the saved values are added, or they would all be written again.
  for (const auto& [key, value] : _values) _before.emplace(key, Value());
  for (auto& [key, value] : saved.values) _values.try_emplace(key, std::move(value));
  _damagedFile = std::move(saved.damagedFile);
  if (!_damagedFile.empty()) logError("The save was damaged. It is kept as {}.", _damagedFile);
  _turnEnded = RunLoop::main().turnEnded.subscribe([this] { endTurn(); });
}

void SaveStore::close() {
  if (!synchronize()) logError("The latest changes to the save could not be written, and are lost.");
  // `endTurn` uses `_writer` unchecked, so the subscription goes before the writer does.
  _turnEnded = nullptr;
  _writer = nullptr;
  _values.clear();
  _damagedFile.clear();
}

void SaveStore::abandonFile() {
  _turnEnded = nullptr;
  // Released, not destroyed: the destructor would join a thread that this process lacks.
  static_cast<void>(_writer.release());
}

const Value& SaveStore::value(std::string_view key) const {
  static const Value absent;
  const auto entry = _values.find(key);
  return entry == _values.end() ? absent : entry->second;
}

ValueMap SaveStore::contents() const { return {_values.begin(), _values.end()}; }

void SaveStore::set(std::string_view key, Value value) {
  if (value == this->value(key)) return;
  auto entry = _values.find(key);
  if (entry == _values.end()) entry = _values.emplace(key, Value()).first;
  // The first old value of a turn stays: 1 set to 2 and back to 1 compares equal later, and
  // nothing is written.
  if (_writer) _before.try_emplace(entry->first, std::move(entry->second));
  if (value.isNull()) {
    _values.erase(entry);
  } else {
    entry->second = std::move(value);
  }
}

bool SaveStore::synchronize() {
  if (!_writer) return true;
  handOverChanges();
  return _writer->flush();
}

void SaveStore::handOverChanges() {
  ValueMap changes;
  for (const auto& [key, before] : _before) {
    if (value(key) != before) changes.emplace(key, value(key));
  }
  _before.clear();
  if (!changes.empty()) _writer->submit(std::move(changes));
}

void SaveStore::endTurn() {
  handOverChanges();

  const ReleasePool pool;
  if (const std::optional<std::string> reason = _writer->takeFailure()) {
    logError("The save cannot be written: {}. Trying again.", *reason);
    writeFailed.send(*reason);
  }
  if (!_damagedFile.empty()) damaged.send(std::exchange(_damagedFile, {}));
}

}  // namespace tib
