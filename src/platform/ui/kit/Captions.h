#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class TextLabel;

// Every caption the scenes show, by text key: a language system installs a resolver; a key it does not
// answer falls back to the English table, and a key nobody knows shows as itself. It may install a
// binder too, which every captioned label the kit builds is handed to, so that the label can follow a
// change of language.
class Captions {
 public:
  struct Entry {
    const char* key;
    const char* english;
  };
  using Resolver = std::function<std::optional<std::string>(std::string_view key)>;
  using Binder = std::function<void(TextLabel& label, std::string_view key)>;

  static std::string Text(std::string_view key);
  // The caption with its "{0}" replaced by `argument`.
  static std::string Text(std::string_view key, std::string_view argument);
  // Adds English texts; a key given again keeps its first text.
  static void AddEnglish(std::span<const Entry> entries);
  // Every English text by its key.
  static std::map<std::string, std::string, std::less<>> English();
  // An empty resolver leaves English alone.
  static void SetResolver(Resolver resolver);
  // An empty binder leaves the labels as they are built.
  static void SetBinder(Binder binder);
  // Hands a label just built to show `key` to the binder.
  static void Bind(TextLabel& label, std::string_view key);
};

}  // namespace engine
