/*
 * Plans the jobs of each kind, then runs them on several threads and brings the output folder in
 * line with the plan. A job's digest covers its kind's code, its output names and its inputs;
 * bring compares it with the ledger of the last run, then looks in the cache, and runs the job if
 * both fail. Planning must be over before run, because removeStale deletes what was not planned.
 * While jobs run, the mutex guards the ledger and the counters.
 */
#include "tools/bake/Oven.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <set>

#include "tools/bake/Support.h"

namespace tib::bake {
namespace {
namespace fs = std::filesystem;

constexpr const char* ledgerName = ".ledger";
constexpr const char* listName = "files.txt";

class Oven {
public:
  explicit Oven(const Options& options) : _options(options) { readLedger(); }

  void plan(const Kind& kind) {
    Plan plan{_options.sources, {}, {}};
    try {
      kind.plan(plan);
    } catch (const std::exception& error) {
      // Jobs added before the throw are still run; the noted error keeps removeStale from deleting
      // the outputs that were not reached.
      plan.errors.push_back(error.what());
    }
    note(plan.errors);
    std::string code;
    if (!_options.code.empty()) {
      for (const auto& file : filesBelow(_options.code / kind.folder)) code += digest(readFile(file));
    }
    for (Job& job : plan.jobs) add(std::move(job), code);
  }

  Report run() {
    note(inParallel(_jobs.size(), [this](size_t index) { bring(_jobs[index]); }));
    // After a fault the plan is incomplete, so what looks stale may not be.
    if (_options.only.empty() && _report.errors.empty()) removeStale();
    writeLedgerAndList();
    return _report;
  }

private:
  void note(const std::vector<std::string>& errors) {
    for (const auto& error : errors) {
      if (std::ranges::count(_report.errors, error) == 0) _report.errors.push_back(error);
    }
  }

  void add(Job job, const std::string& code) {
    std::string names;
    for (const auto& output : job.outputs) {
      // The first job to claim an output keeps it, and the later one is dropped whole.
      if (!_planned.insert(output).second) return note({"two sources make " + output});
      names += output + '\n';
    }
    // Cache files are named by this digest and an index, so the output names belong in it: they
    // fix which index is which file.
    job.inputs = digest(code + names + job.inputs);
    const auto wanted = [&](const std::string& output) { return matches(_options.only, output); };
    // One matching output keeps the whole job. The names are in _planned either way, so clashes
    // are found even among jobs that are left out. A job without outputs is dropped here, so bring
    // can take an empty result from readCache as a miss.
    if (std::ranges::any_of(job.outputs, wanted)) _jobs.push_back(std::move(job));
  }

  bool isUpToDate(const Job& job) {
    const std::scoped_lock lock(_mutex);
    return std::ranges::all_of(job.outputs, [&](const std::string& output) {
      const auto entry = _ledger.find(output);
      // A matching digest is not enough: an output that was deleted by hand has to be made again.
      return entry != _ledger.end() && entry->second == job.inputs && fs::exists(_options.output / output);
    });
  }

  fs::path cacheFile(const Job& job, size_t index) const {
    return _options.cache / (job.inputs + "-" + std::to_string(index));
  }

  // Empty unless the cache holds every output.
  std::vector<std::string> readCache(const Job& job) const {
    std::vector<std::string> contents;
    for (size_t i = 0; i < job.outputs.size(); ++i) {
      if (_options.cache.empty() || !fs::exists(cacheFile(job, i))) return {};
      contents.push_back(readFile(cacheFile(job, i)));
    }
    return contents;
  }

  void bring(const Job& job) {
    if (isUpToDate(job)) return record(job, _report.upToDate);
    std::vector<std::string> contents = readCache(job);
    const bool cached = !contents.empty();
    if (!cached) contents = job.run();
    if (contents.size() != job.outputs.size()) {
      throw std::runtime_error("the job for " + job.outputs.front() + " gave the wrong number of files");
    }
    for (size_t i = 0; i < contents.size(); ++i) {
      writeFile(_options.output / job.outputs[i], contents[i]);
      if (!cached && !_options.cache.empty()) writeFile(cacheFile(job, i), contents[i]);
    }
    // Recorded after the last write, so a job that throws midway does not enter its new digest in
    // the ledger and is tried again in the next run.
    record(job, cached ? _report.fromCache : _report.baked);
  }

  void record(const Job& job, int& counter) {
    const std::scoped_lock lock(_mutex);
    for (const auto& output : job.outputs) _ledger[output] = job.inputs;
    ++counter;
  }

  void removeStale() {
    // Looks just inside the edition folders, so the ledger and the list at the top of the output
    // folder are left alone.
    for (const auto& edition : allEditions()) {
      const fs::path folder = _options.output / editionFolder(edition);
      fs::create_directories(folder);
      for (const auto& file : filesBelow(folder)) {
        if (!_planned.contains(file.lexically_relative(_options.output))) fs::remove(file);
      }
    }
    std::erase_if(_ledger, [&](const auto& entry) { return !_planned.contains(entry.first); });
  }

  void readLedger() {
    if (!fs::exists(_options.output / ledgerName)) return;
    for (const auto& line : split(readFile(_options.output / ledgerName), '\n')) {
      // The digest is hexadecimal and has no space, so cutting at the first one keeps output names
      // that contain spaces whole.
      const size_t gap = line.find(' ');
      if (gap != std::string::npos) _ledger[line.substr(gap + 1)] = line.substr(0, gap);
    }
  }

  void writeLedgerAndList() const {
    std::string ledger, list;
    // The map is sorted by output, so the same outputs give the same list whatever order the
    // threads finished in.
    for (const auto& [output, inputs] : _ledger) {
      ledger += inputs + ' ' + output + '\n';
      list += output + '\n';
    }
    writeFile(_options.output / ledgerName, ledger);
    writeFile(_options.output / listName, list);
  }

  const Options& _options;
  std::vector<Job> _jobs;
  std::set<std::string> _planned;
  std::map<std::string, std::string> _ledger;  // each output, and the digest of what it was made from
  std::mutex _mutex;
  Report _report;
};

}  // namespace

Report bakeAll(const Options& options, const std::vector<Kind>& kinds) {
  Oven oven(options);
  for (const Kind& kind : kinds) oven.plan(kind);
  return oven.run();
}

}  // namespace tib::bake
