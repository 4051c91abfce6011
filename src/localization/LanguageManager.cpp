/*
 * Loads the chosen language's table and publishes it as `langReader`. The first manager created
 * becomes the instance and survives scene loads; its start reads the stored choice and loads it.
 * Both the packaged and the web path clear the old state, build a new reader and end in Install,
 * which hands the table's letters to the renderer. UseServer must run before a web load, as the
 * request address begins with `tableServer`.
 */
#include "localization/LanguageManager.h"

#include "localization/LanguageFiles.h"
#include "localization/Languages.h"
#include "localization/LocalizedCaption.h"
#include "platform/log/Log.h"
#include "platform/loop/AwaitHttp.h"
#include "platform/loop/Runtime.h"

namespace brinewick {

void LanguageManager::UseServer(const GameConfig& config) {
  const std::string& host = config.languageHost;
  tableServer = host.find("://") == std::string::npos ? "https://" + host : host;
}

LanguageManager* LanguageManager::Find(engine::Runtime& runtime) {
  engine::SceneObject* object = runtime.FindTagged(TAG);
  return object ? object->FindComponent<LanguageManager>() : nullptr;
}

void LanguageManager::Created() {
  // A second manager, for example from a scene loaded again, removes itself and leaves the first
  // one's reader and captions alone.
  if (instance) {
    GetRuntime().Destroy(Object());
    return;
  }
  instance = this;
  GetRuntime().KeepAcrossLoads(Object());
  LocalizedCaption::InstallInKit(*this);
}

void LanguageManager::Started() {
  if (instance != this) return;  // a later copy, going at the end of this frame
  CurrentLanguage = GetRuntime().GetSettings().GetString(LANGUAGE_KEY);
  // The conditional yields a copy of CurrentLanguage. OpenLocalXML clears that member before using
  // its argument, so a reference to it would arrive empty.
  StartLoad(CurrentLanguage.empty() ? std::string(Languages::Fallback().name) : CurrentLanguage, isLocal);
}

void LanguageManager::Destroyed() {
  // A removed duplicate must not clear the instance or take the captions away from the live
  // manager.
  if (instance != this) return;
  instance = nullptr;
  LocalizedCaption::RemoveFromKit();
}

void LanguageManager::StartLoad(const std::string& Language, bool local) {
  if (local) {
    OpenLocalXML(Language);
  } else {
    StartRoutine(OpenWebXML(Language));
  }
}

void LanguageManager::SelectLanguage(const std::string& Language, bool isLocalFile) {
  if (Language != CurrentLanguage) {
    // A packaged file that cannot be read stops here, before the choice is stored.
    if (isLocalFile && !OpenLocalXML(Language)) return;
    // The choice is stored below without waiting for the download to finish.
    if (!isLocalFile) StartRoutine(OpenWebXML(Language));
  }
  GetRuntime().GetSettings().SetString(LANGUAGE_KEY, Language);
}

bool LanguageManager::OpenLocalXML(const std::string& Language) {
  langReader.reset();
  opened = false;
  CurrentLanguage.clear();
  const LanguageFiles::Entry entry = LanguageFiles::Packaged(Language);
  auto reader = std::make_shared<LanguageReader>();
  if (!reader->SetLocalLanguage((GetRuntime().Folders().Assets() / entry.file).string(), entry.element)) return false;
  // Set only after a successful read, so a failed load leaves the name empty and selecting the
  // same language again retries it.
  CurrentLanguage = Language;
  Install(std::move(reader));
  return true;
}

// The name is taken by value because the routine goes on after the caller's string may be gone.
engine::Routine LanguageManager::OpenWebXML(std::string Language) {
  opened = false;
  langReader.reset();
  CurrentLanguage.clear();
  const LanguageFiles::Entry entry = LanguageFiles::Web(Language);
  auto request = GetRuntime().GetServices().Http().Get(tableServer + entry.file);
  co_await request;
  CurrentLanguage = Language;
  auto reader = std::make_shared<LanguageReader>();
  if (!reader->SetLanguageOnWeb(request->Body(), entry.element)) co_return;
  Install(std::move(reader));
}

void LanguageManager::Install(std::shared_ptr<LanguageReader> reader) {
  opened = true;
  langReader = reader;
  // The renderer bakes the letters of the new table; an empty table (no such language) leaves the
  // texts already shown, and so their letters, as they are.
  if (reader->update) {
    std::string texts;
    for (const auto& [key, text] : reader->XML_Strings) texts += text;
    GetRuntime().Texts().Set(texts);
  }
  // The reader is moved away here, so this has to be the last use of it.
  StartRoutine(ResetUpdateState(std::move(reader)));
}

// Holding its own pointer keeps this reader alive through the wait and lowers the flag on it, even
// if another language has replaced `langReader` meanwhile.
engine::Routine LanguageManager::ResetUpdateState(std::shared_ptr<LanguageReader> reader) {
  co_await engine::WaitSeconds(0.01f);
  reader->update = false;
}

}  // namespace brinewick
