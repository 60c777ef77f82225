#pragma once
// Files of records kept a line each (the journal, the queue for the shared store): appended to in
// one write() on a descriptor opened with O_APPEND, so that lines of several processes never
// interleave and a crash leaves at most a torn last line; after such a line the next one starts
// on a line of its own. Errors of the file system throw std::system_error naming the file.

#include <optional>
#include <string>

namespace Zelmar {

// Appends ALine (its line feed included) to APath, made with mode 0600 (and its folders 0700)
// when missing.
void AppendLine(const std::string& APath, std::string ALine);
// The whole file; nothing when it is missing.
std::optional<std::string> ReadLineFile(const std::string& APath);

} // namespace Zelmar
