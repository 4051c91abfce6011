#pragma once

#include <memory>
#include <string>

#include "config/GameConfig.h"
#include "localization/LanguageReader.h"
#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace brinewick {

class Message;

// The language the player picked, one manager for the whole run: loads the XML table of that language
// from the packaged files or from the table server, remembers the choice under "Language" and holds
// the reader the text components read from. Reached through the object tagged "LanguageManager". While
// it lives, the engine kit's captions follow it.
class LanguageManager : public engine::Component {
 public:
  static inline LanguageManager* instance = nullptr;
  static constexpr const char* TAG = "LanguageManager";
  static constexpr const char* LANGUAGE_KEY = "Language";

  // None while a table loads and after a failed load.
  std::shared_ptr<LanguageReader> langReader;
  engine::Handle<Message> _message;
  bool opened = false;
  std::string CurrentLanguage;
  // Packaged files (true) or the table server (false). The game keeps the packaged files: they ship with
  // every build, and a failed download would leave no table at all.
  bool isLocal = true;
  // Scheme and host the web paths are appended to, for example "https://lang.example.org".
  std::string tableServer;

  // The table server from the configuration; a host without a scheme is reached over HTTPS.
  void UseServer(const GameConfig& config);

  // Loads `Language` when it is not the current one, then stores it as the player's choice.
  void SelectLanguage(const std::string& Language, bool isLocal);
  // Loads from the packaged file at once; false when it cannot be read (no reader is installed).
  bool OpenLocalXML(const std::string& Language);

  // The manager on the object tagged "LanguageManager"; null when there is none.
  static LanguageManager* Find(engine::Runtime& runtime);

 protected:
  void Created() override;
  void Started() override;
  void Destroyed() override;

 private:
  engine::Routine OpenWebXML(std::string Language);
  engine::Routine ResetUpdateState(std::shared_ptr<LanguageReader> reader);
  void Install(std::shared_ptr<LanguageReader> reader);
  void StartLoad(const std::string& Language, bool local);
};

}  // namespace brinewick
