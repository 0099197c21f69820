/*
 * Helpers for files, digests, patterns and threads on which the jobs rest. Failures to read or
 * write are thrown, and inParallel turns what its tasks throw into a list of messages.
 */
#include "tools/bake/Support.h"

#include <fnmatch.h>
#include <glib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

namespace tib::bake {
namespace fs = std::filesystem;

std::string readFile(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream contents;
  contents << stream.rdbuf();
  return std::move(contents).str();
}

void writeFile(const fs::path& file, std::string_view bytes) {
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  // The thread id keeps two threads from sharing a draft, and a draft beside its target lets
  // rename replace the file in one step.
  const fs::path draft = file.string() + ".draft" + std::to_string(gettid());
  std::ofstream stream(draft, std::ios::binary);
  stream.write(bytes.data(), std::ssize(bytes));
  // Closing flushes what is still buffered, so the check after it also sees a late write error,
  // such as a full disk.
  stream.close();
  if (!stream) throw std::runtime_error("cannot write " + file.string());
  fs::rename(draft, file);
}

std::vector<fs::path> filesBelow(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
      files.push_back(entry.path());
    }
  }
  // The iterator's order is unspecified; sorting keeps digests built from these files the same
  // between runs.
  std::ranges::sort(files);
  return files;
}

std::string digest(std::string_view bytes) {
  gchar* text = g_compute_checksum_for_data(G_CHECKSUM_SHA1, reinterpret_cast<const guchar*>(bytes.data()),
                                            bytes.size());
  std::string result = text;
  g_free(text);
  return result;
}

bool matches(const std::string& pattern, const std::string& text) {
  // An empty pattern splits into one empty choice, which becomes ** and fits every text. Without
  // FNM_PATHNAME a * also runs across slashes.
  return std::ranges::any_of(split(pattern, ','), [&](const std::string& choice) {
    return fnmatch(("*" + choice + "*").c_str(), text.c_str(), 0) == 0;
  });
}

std::string escaped(const std::string& text) {
  gchar* markup = g_markup_escape_text(text.c_str(), -1);
  std::string result = markup;
  g_free(markup);
  return result;
}

std::vector<std::string> split(std::string_view text, char separator) {
  // Starts with one piece, so an empty text gives one empty piece, and "a,,b" gives "a", "" and
  // "b".
  std::vector<std::string> pieces(1);
  for (char c : text) {
    if (c == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  return pieces;
}

std::vector<std::string> inParallel(size_t count, const std::function<void(size_t)>& task) {
  // One slot for each task lets threads store errors without a lock and keeps them in task order.
  std::vector<std::string> errors(count);
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    for (size_t index = next++; index < count; index = next++) {
      try {
        task(index);
      } catch (const std::exception& error) {
        errors[index] = error.what();
      }
    }
  };
  {
    std::vector<std::jthread> helpers;
    // The caller works too: 3 tasks on 8 cores start 2 helpers. If the number of cores is unknown
    // it reads as 0, and the caller does everything. The helpers are joined at the end of the
    // block, before the errors are read.
    const size_t threads = std::min<size_t>(count, std::thread::hardware_concurrency());
    while (helpers.size() + 1 < threads) helpers.emplace_back(work);
    work();
  }
  std::erase(errors, "");
  return errors;
}

}  // namespace tib::bake
