// Files, digests and threads, as every kind of job needs them.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tib::bake {

std::string readFile(const std::filesystem::path& file);

// Readers, in this process or another, see the old contents or the new, never a part.
void writeFile(const std::filesystem::path& file, std::string_view bytes);

// Sorted, at any depth; every file when the extension is empty, and none when the folder is missing.
std::vector<std::filesystem::path> filesBelow(const std::filesystem::path& folder,
                                              std::string_view extension = "");

// In hexadecimal.
std::string digest(std::string_view bytes);

// Whether a part of the text fits the pattern, in which * and ? are wildcards and commas part alternatives.
bool matches(const std::string& pattern, const std::string& text);

// For use in XML.
std::string escaped(const std::string& text);

std::vector<std::string> split(std::string_view text, char separator);

// Runs task(0) to task(count - 1) on all cores, and gives the messages of those that threw, in order.
std::vector<std::string> inParallel(size_t count, const std::function<void(size_t)>& task);

}  // namespace tib::bake
