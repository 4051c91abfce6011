/*
 * Looks up captions by key, asking the installed resolver first, then the English table, and last
 * showing the key itself. The table, the resolver and the binder are each one program-wide object
 * inside a function, created on first use, so other static initialisers may already call in here.
 * A new resolver affects later lookups only.
 */
#include "platform/ui/kit/Captions.h"

#include <map>

namespace engine {
namespace {

// The engine's own captions, for its overlays.
constexpr Captions::Entry ENGINE_ENGLISH[] = {
    {"share.subject", "Brinewick"},
    {"share.text", "I've set a new record, try to beat me!"},
    {"share.title", "Share your record"},
    {"share.save", "Save to Pictures"},
    {"share.cancel", "Cancel"},
    {"overlay.close", "Close"},
    {"overlay.empty", "Nothing yet"},
    {"overlay.closeMark", "X"},
    {"overlay.link.title", "This link opens on your phone:"},
    {"overlay.data.title", "Progress will not be kept"},
};

// The transparent std::less<> lets Text search with a string_view without building a string.
std::map<std::string, std::string, std::less<>>& EnglishTable() {
  static std::map<std::string, std::string, std::less<>> table = [] {
    std::map<std::string, std::string, std::less<>> made;
    for (const Captions::Entry& entry : ENGINE_ENGLISH) made.emplace(entry.key, entry.english);
    return made;
  }();
  return table;
}

Captions::Resolver& Installed() {
  static Captions::Resolver resolver;
  return resolver;
}

Captions::Binder& InstalledBinder() {
  static Captions::Binder binder;
  return binder;
}

}  // namespace

std::string Captions::Text(std::string_view key) {
  if (const Resolver& resolver = Installed()) {
    // Only nullopt falls through to English; an empty string from the resolver is an answer and is
    // shown as such.
    if (std::optional<std::string> text = resolver(key)) return *std::move(text);
  }
  const auto& table = EnglishTable();
  const auto found = table.find(key);
  return found == table.end() ? std::string(key) : found->second;
}

std::string Captions::Text(std::string_view key, std::string_view argument) {
  std::string text = Text(key);
  // Only the first "{0}" is replaced: "Best: {0}" with "12" gives "Best: 12". A text without one
  // comes back unchanged, and the argument is not searched again.
  if (const std::size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, argument);
  return text;
}

void Captions::AddEnglish(std::span<const Entry> entries) {
  // The engine's own entries are in the table before any added here, and emplace does not
  // overwrite, so "share.cancel" given again stays "Cancel".
  for (const Entry& entry : entries) EnglishTable().emplace(entry.key, entry.english);
}

std::map<std::string, std::string, std::less<>> Captions::English() { return EnglishTable(); }

void Captions::SetResolver(Resolver resolver) { Installed() = std::move(resolver); }

void Captions::SetBinder(Binder binder) { InstalledBinder() = std::move(binder); }

void Captions::Bind(TextLabel& label, std::string_view key) {
  if (const Binder& binder = InstalledBinder()) binder(label, key);
}

}  // namespace engine
