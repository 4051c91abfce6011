#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// Every caption the scenes show, by text key: a language system installs a resolver; a key it does not
// answer falls back to the English table, and a key nobody knows shows as itself.
class Captions {
 public:
  struct Entry {
    const char* key;
    const char* english;
  };
  using Resolver = std::function<std::optional<std::string>(std::string_view key)>;

  static std::string Text(std::string_view key);
  // The caption with its "{0}" replaced by `argument`.
  static std::string Text(std::string_view key, std::string_view argument);
  // Adds English texts; a key given again keeps its first text.
  static void AddEnglish(std::span<const Entry> entries);
  // An empty resolver leaves English alone.
  static void SetResolver(Resolver resolver);
};

}  // namespace engine
