#pragma once

#include <string>
#include <string_view>

namespace engine {
class Runtime;
class TextLabel;
}  // namespace engine

namespace brinewick {

class LanguageManager;

// Where the scenes' captions come from. Keys of the device services' overlays, the services views, the
// video overlay and the share sheet ("overlay.", "services.", "video.", "share.") are in the
// device-language locale; every other key is in the XML language tables the player picks from
// (docs/localization.md lists them).
class LocalizedCaption {
 public:
  enum class Source { LANGUAGE_TABLE, DEVICE_LOCALE };

  static Source SourceOf(std::string_view key);
  // Makes the label show the caption: a language-table key follows every language the player picks
  // (a TranslatedText on the label's object), a locale key is set once when the label starts (a
  // ChangeLangTextSimple). Call it when the label is made, in a scene build or not.
  static void Bind(engine::TextLabel& label, std::string_view key);
  // The caption now: "" (logged) for a key the table lacks, and "" for a language-table key while no
  // table is loaded.
  static std::string Text(engine::Runtime& runtime, std::string_view key);

  // Makes the engine kit's captions follow `manager`'s language and the device locale: every captioned
  // label the kit builds is bound as Bind does, and the kit's caption texts are read from the tables
  // (its English where a table lacks the key).
  static void InstallInKit(LanguageManager& manager);
  // The kit's captions back to English, as built.
  static void RemoveFromKit();
};

}  // namespace brinewick
