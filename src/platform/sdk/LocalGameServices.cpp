/*
 * Provides achievements, leaderboards and saved games out of one folder on this machine.
 * Achievements and scores are read into maps on first use, changed there with a flag set, and
 * written back by Flush, which the destructor also runs. Saved games bypass those maps: each save
 * writes its own file at once. Service results go through Later into a queue that Poll drains, so
 * callers hear them from Poll and not from inside their own call. A store or saved game found
 * unreadable is remembered, and its file is kept aside before a write replaces it.
 */
#include "platform/sdk/LocalGameServices.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <utility>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include "platform/files/FileIo.h"
#include "platform/log/Log.h"
#include "platform/text/JsonText.h"
#include "platform/ui/kit/Captions.h"

namespace engine {
namespace {

// The overlays' titles and states, in English until the locale answers.
constexpr Captions::Entry TITLES_ENGLISH[] = {
    {"services.achievements", "Achievements"},
    {"services.leaderboard", "Leaderboard"},
    {"services.unlocked", "unlocked"},
    {"services.steps", "{0} steps"},
};

using Writer = rapidjson::PrettyWriter<rapidjson::StringBuffer>;

constexpr const char* ACHIEVEMENTS_FILE = "achievements.json";
constexpr const char* LEADERBOARDS_FILE = "leaderboards.json";
constexpr const char* SAVES_FOLDER = "saves";

// Any saved-game name maps to a safe file name: its bytes in hex.
std::string FileNameFor(const std::string& name) {
  // "ab" becomes "6162.bin". The loop reads unsigned char because a negative char would index
  // outside DIGITS.
  static constexpr char DIGITS[] = "0123456789abcdef";
  std::string file;
  for (unsigned char c : name) {
    file += DIGITS[c >> 4];
    file += DIGITS[c & 15];
  }
  return file + ".bin";
}

// The inverse of FileNameFor, giving nullopt for a file that it would not have named.
std::optional<std::string> NameFromFile(const std::string& file) {
  // Two digits per byte plus the four characters of ".bin" make the length even. A bare ".bin"
  // passes and stands for the empty name.
  if (file.size() < 4 || file.substr(file.size() - 4) != ".bin" || file.size() % 2) return std::nullopt;
  std::string name;
  for (std::size_t i = 0; i + 4 < file.size(); i += 2) {
    // Upper-case digits are refused, as FileNameFor writes lower case; accepting them would let
    // two files claim the same name.
    auto nibble = [](char c) -> int { return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1; };
    const int hi = nibble(file[i]), lo = nibble(file[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    name += static_cast<char>(hi * 16 + lo);
  }
  return name;
}

// A store file as read: its object (empty when the file is missing or unreadable) and whether the
// file holds anything that was not read.
struct StoreFile {
  // Owns the parsed values, so it has to outlive the pointers and member references taken from it
  // while a store is loaded.
  rapidjson::Document object;
  bool damaged = false;
};

void LogDamaged(const std::filesystem::path& path) {
  Log::Error("Game services store " + path.string() + " is damaged; what could be read is used, and the file " +
             "is kept aside before it is next written");
}

// Whatever happens, the returned document is an object, which lets the callers walk GetObject()
// without a check. A missing file is the normal first start and is not logged.
StoreFile ReadStore(const std::filesystem::path& path) {
  StoreFile store;
  const FileIo::ReadResult read = FileIo::ReadAtMost(path, LocalGameServices::MAX_FILE_BYTES);
  if (read.status == FileIo::ReadStatus::MISSING) {
    store.object.SetObject();
  } else if (read.status != FileIo::ReadStatus::OK || !JsonText::Parse(read.bytes, store.object) ||
             !store.object.IsObject()) {
    // Replaces whatever a failed parse or a non-object root, such as an array, left in the
    // document.
    store.object.SetObject();
    // A folder or a device there is refused by every write; a file is kept before one.
    store.damaged = read.status != FileIo::ReadStatus::NOT_A_FILE;
    if (!store.damaged) Log::Error("Game services store " + path.string() + " is not a file; starting it empty");
  }
  return store;
}

}  // namespace

// Writes one store as a JSON object with a member per entry; `write` supplies just the value, so
// both stores share the damage handling. Returning false leaves the caller's changed flag set, and
// the next Flush tries again.
template <class Entries, class WriteValue>
bool LocalGameServices::WriteStore(const char* file, bool& damagedOnDisk, const Entries& entries, WriteValue write) {
  const std::filesystem::path path = folder_ / file;
  // This has to come before the write: the entries in memory lack what could not be read, so
  // replacing the file first would lose that part for good.
  if (damagedOnDisk) {
    if (!FileIo::KeepAside(path, CORRUPT_SUFFIX, CORRUPT_GENERATIONS)) {
      Log::Error("Game services store " + path.string() + " could not be kept aside; it is not overwritten");
      return false;
    }
    // Cleared before the write is attempted, so a retry after a failed write does not keep the
    // file aside a second time.
    damagedOnDisk = false;
  }
  rapidjson::StringBuffer buffer;
  Writer writer(buffer);
  writer.SetIndent(' ', 2);
  writer.StartObject();
  for (const auto& [id, entry] : entries) {
    JsonText::String(writer, id);
    write(writer, entry);
  }
  writer.EndObject();
  // This error is not checked, because a folder that could not be made shows up as a failed
  // Replace just below.
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  if (!FileIo::Replace(path, std::string(buffer.GetString(), buffer.GetSize()))) {
    Log::Error("Game services store " + path.string() + " was not written");
    return false;
  }
  return true;
}

LocalGameServices::LocalGameServices(std::filesystem::path folder) : folder_(std::move(folder)) {
  // Both folders receive their files through FileIo::Replace, so both are cleared of leftovers at
  // the start.
  FileIo::RemoveStaleTemporaries(folder_);
  FileIo::RemoveStaleTemporaries(folder_ / SAVES_FOLDER);
}

// Achievements and scores changed since the last flush exist only in memory, so they would be lost
// without this call.
LocalGameServices::~LocalGameServices() { Flush(); }

void LocalGameServices::Flush() {
  std::error_code error;
  // A data folder that has gone (a temporary one removed with its runtime) keeps nothing.
  if (!std::filesystem::exists(folder_.parent_path(), error)) return;
  // A store that was not written stays changed: the next flush tries again.
  if (achievementsChanged_) {
    achievementsChanged_ = !WriteStore(ACHIEVEMENTS_FILE, achievementsDamaged_, StoredAchievements(),
                                       [](Writer& writer, const Achievement& achievement) {
                                         writer.StartObject();
                                         writer.Key("steps");
                                         writer.Int(achievement.steps);
                                         writer.Key("unlocked");
                                         writer.Bool(achievement.unlocked);
                                         writer.EndObject();
                                       });
  }
  if (scoresChanged_) {
    scoresChanged_ = !WriteStore(LEADERBOARDS_FILE, scoresDamaged_, StoredScores(),
                                 [](Writer& writer, std::int64_t best) { writer.Int64(best); });
  }
}

void LocalGameServices::OpenOverlay(View view, Reply<> closed) {
  // Set before the overlay is built, because OpenViewLines picks its content by openView_. Without
  // a runtime the view still counts as open and CloseView ends it; there is just nothing on
  // screen.
  openView_ = view;
  viewClosed_ = std::move(closed);
  if (!runtime_) return;
  // Has to run before the title is looked up and before OpenViewLines asks for the achievement
  // states.
  Captions::AddEnglish(TITLES_ENGLISH);
  const std::string title =
      Captions::Text(view == View::ACHIEVEMENTS ? "services.achievements" : "services.leaderboard");
  overlay_ = std::make_unique<GameServicesOverlay>(*runtime_, title,
                                                   OpenViewLines(), [this] { CloseView(); });
}

// The delay is copied into the entry, so changing replyDelay_ later does not move replies already
// queued.
void LocalGameServices::Later(std::function<void()> deliver) { replies_.push_back({replyDelay_, std::move(deliver)}); }

void LocalGameServices::Poll() {
  // Due replies are moved into a local list and run last, so a callback may call Later without
  // disturbing the loop over replies_; what it adds waits for a later poll.
  std::vector<std::function<void()>> due;
  for (Pending& reply : replies_) {
    // The count is tested before it is lowered: a delay of 0 is delivered by the next poll, a
    // delay of 2 by the third.
    if (reply.pollsLeft-- <= 0) due.push_back(std::move(reply.deliver));
  }
  std::erase_if(replies_, [](const Pending& reply) { return !reply.deliver; });
  for (auto& deliver : due) deliver();
}

// A message makes the operation fail until it is cleared with nullopt; it is not used up by one
// failure. Sign-in, the achievements view, fetching and loading look it up when the reply is
// delivered, while the leaderboards view, score submission and saving look it up during the call.
// Setting it between a call and its Poll therefore affects only the first group.
void LocalGameServices::SetFailure(Operation operation, std::optional<std::string> message) {
  if (message) {
    failures_[operation] = *message;
  } else {
    failures_.erase(operation);
  }
}

std::optional<ServiceResult> LocalGameServices::FailureOf(Operation operation) const {
  auto it = failures_.find(operation);
  if (it == failures_.end()) return std::nullopt;
  return ServiceResult{false, it->second};
}

void LocalGameServices::SignIn(HookOwner owner, std::function<void(const ServiceResult&)> done) {
  Later([this, done = Reply<const ServiceResult&>(std::move(owner), std::move(done))] {
    if (auto failure = FailureOf(Operation::SIGN_IN)) {
      done(*failure);
      return;
    }
    // The state changes first and the listeners hear of it before the requester's callback runs.
    // On failure the return above leaves the state as it was and the listeners untold.
    state_ = PlayerState::SIGNED_IN;
    playerListeners_.RunAll(state_);
    done({});
  });
}

void LocalGameServices::OnPlayerUpdated(HookOwner owner, std::function<void(PlayerState)> listener) {
  playerListeners_.Add(std::move(owner), std::move(listener));
}

// Loads the file on first use and returns the same map afterwards, so the unlock and increment
// calls change what Flush later writes. It is const because plain queries may trigger the load as
// well.
std::map<std::string, LocalGameServices::Achievement>& LocalGameServices::StoredAchievements() const {
  if (achievements_) return *achievements_;
  achievements_.emplace();
  const StoreFile store = ReadStore(folder_ / ACHIEVEMENTS_FILE);
  achievementsDamaged_ = store.damaged;
  for (const auto& member : store.object.GetObject()) {
    // What an entry of another shape (an edited or damaged file) holds is left out rather than trusted.
    if (!member.value.IsObject()) {
      achievementsDamaged_ = true;
      continue;
    }
    const rapidjson::Value* unlocked = JsonText::Find(member.value, "unlocked");
    const rapidjson::Value* steps = JsonText::Find(member.value, "steps");
    const bool unlockedRead = unlocked && unlocked->IsBool();
    const bool stepsRead = steps && steps->IsInt();
    // Each field is judged on its own: {"unlocked":true,"steps":"3"} keeps the unlock, takes 0
    // steps and marks the store damaged, so the original file is kept aside before the next write.
    achievementsDamaged_ = achievementsDamaged_ || !unlockedRead || !stepsRead;
    (*achievements_)[std::string(JsonText::View(member.name))] = {unlockedRead && unlocked->GetBool(),
                                                                  stepsRead ? steps->GetInt() : 0};
  }
  if (achievementsDamaged_) LogDamaged(folder_ / ACHIEVEMENTS_FILE);
  return *achievements_;
}

// Returns a copy; changing it does not touch the store.
std::map<std::string, LocalGameServices::Achievement> LocalGameServices::Achievements() const {
  return StoredAchievements();
}

void LocalGameServices::UnlockAchievement(const std::string& id) {
  // An id not seen before gets an entry here, so achievements need no registration.
  StoredAchievements()[id].unlocked = true;
  achievementsChanged_ = true;
}

void LocalGameServices::IncrementAchievement(const std::string& id, int steps) {
  // The check below subtracts from the maximum because adding first could overflow: with
  // 2147483640 held and 10 steps, 2147483637 is less than the held count, so the result is
  // 2147483647.
  int& held = StoredAchievements()[id].steps;
  // Stops at the largest count rather than wrapping around.
  held = steps > 0 && held > std::numeric_limits<int>::max() - steps ? std::numeric_limits<int>::max() : held + steps;
  achievementsChanged_ = true;
}

// Works in two stages: the reply hands the requester a function, and the view opens when the
// requester calls it. On failure that function is null, so the result has to be checked first.
void LocalGameServices::RequestAchievementsView(HookOwner owner,
                                                std::function<void(const ServiceResult&, ViewRequest)> done) {
  Later([this, owner, done = Reply<const ServiceResult&, ViewRequest>(owner, std::move(done))] {
    if (auto failure = FailureOf(Operation::ACHIEVEMENTS_VIEW)) {
      done(*failure, nullptr);
      return;
    }
    // The view's end is told to the requester only while it is there.
    done({}, [this, owner](std::function<void()> closed) {
      OpenOverlay(View::ACHIEVEMENTS, {owner, std::move(closed)});
    });
  });
}

void LocalGameServices::ShowLeaderboardsView(HookOwner owner, std::function<void(const ServiceResult&)> closed) {
  Reply<const ServiceResult&> reply(owner, std::move(closed));
  if (auto failure = FailureOf(Operation::LEADERBOARDS_VIEW)) {
    Later([reply = std::move(reply), failure = *failure] { reply(failure); });
    return;
  }
  // Closing the view queues the reply through Later, so it arrives from a poll and not from inside
  // CloseView. The achievements view differs: its closed callback runs directly in CloseView.
  OpenOverlay(View::LEADERBOARDS, {owner, [this, reply = std::move(reply)] { Later([reply] { reply({}); }); }});
}

std::vector<std::string> LocalGameServices::OpenViewLines() const {
  std::vector<std::string> lines;
  if (openView_ == View::ACHIEVEMENTS) {
    // The map is ordered by id, and so are the lines. With the English captions, an unfinished
    // achievement "a" with 3 steps reads "a: 3 steps".
    for (const auto& [id, achievement] : Achievements()) {
      lines.push_back(id + ": " +
                      (achievement.unlocked ? Captions::Text("services.unlocked")
                                            : Captions::Text("services.steps", std::to_string(achievement.steps))));
    }
  } else if (openView_ == View::LEADERBOARDS) {
    for (const auto& [id, best] : BestScores()) lines.push_back(id + ": " + std::to_string(best));
  }
  return lines;
}

void LocalGameServices::CloseView() {
  // A second close does nothing, so the closed callback runs once per opened view.
  if (openView_ == View::NONE) return;
  openView_ = View::NONE;
  overlay_.reset();
  // The callback is taken out of viewClosed_ before it runs, and the view is already marked
  // closed. It may therefore open another view, whose own callback is stored without being
  // overwritten afterwards.
  std::exchange(viewClosed_, {})();
}

// Loaded once on first use like the achievements, but an entry that is not a 64-bit integer is
// left out whole, since there is no second field to save. The damaged flag then has the file kept
// aside before it is rewritten.
std::map<std::string, std::int64_t>& LocalGameServices::StoredScores() const {
  if (bestScores_) return *bestScores_;
  bestScores_.emplace();
  const StoreFile store = ReadStore(folder_ / LEADERBOARDS_FILE);
  scoresDamaged_ = store.damaged;
  for (const auto& member : store.object.GetObject()) {
    if (member.value.IsInt64()) {
      (*bestScores_)[std::string(JsonText::View(member.name))] = member.value.GetInt64();
    } else {
      scoresDamaged_ = true;
    }
  }
  if (scoresDamaged_) LogDamaged(folder_ / LEADERBOARDS_FILE);
  return *bestScores_;
}

std::map<std::string, std::int64_t> LocalGameServices::BestScores() const { return StoredScores(); }

// Tells a leaderboard without a score (nullopt) from one whose best score is 0.
std::optional<std::int64_t> LocalGameServices::BestScore(const std::string& leaderboardId) const {
  const auto& scores = StoredScores();
  const auto it = scores.find(leaderboardId);
  return it == scores.end() ? std::nullopt : std::optional<std::int64_t>(it->second);
}

void LocalGameServices::SubmitScore(const std::string& leaderboardId, std::int64_t score, std::int64_t context,
                                    HookOwner owner, std::function<void(const ServiceResult&)> reply) {
  (void)context;
  Reply<const ServiceResult&> done(std::move(owner), std::move(reply));
  if (auto failure = FailureOf(Operation::SUBMIT_SCORE)) {
    Later([done = std::move(done), failure = *failure] { done(failure); });
    return;
  }
  // A leaderboard keeps the player's best score.
  auto [entry, added] = StoredScores().try_emplace(leaderboardId, score);
  // With 50 held, 40 changes nothing and 70 replaces it. A first score is kept even when negative,
  // because `added` is tested rather than a comparison with 0. A lower score still gets a
  // successful reply.
  if (added || entry->second < score) {
    entry->second = score;
    scoresChanged_ = true;
  }
  Later([done = std::move(done)] { done({}); });
}

// The file is written during the call and only the outcome waits for Poll, so `bytes` does not
// have to be copied into the queue.
void LocalGameServices::SaveGame(const std::string& name, const std::string& bytes, HookOwner owner,
                                 std::function<void(const ServiceResult&)> reply) {
  Reply<const ServiceResult&> done(std::move(owner), std::move(reply));
  if (auto failure = FailureOf(Operation::SAVE_GAME)) {
    Later([done = std::move(done), failure = *failure] { done(failure); });
    return;
  }
  const std::filesystem::path folder = folder_ / SAVES_FOLDER;
  const std::filesystem::path slot = folder / FileNameFor(name);
  // LoadSavedGame puts a name here when its file was too large or failed to read. Such a file is
  // kept aside before this save takes its place; if that fails, nothing is written and the name
  // stays listed for the next attempt.
  if (unreadableGames_.contains(name)) {
    if (!FileIo::KeepAside(slot, CORRUPT_SUFFIX, CORRUPT_GENERATIONS)) {
      Later([done = std::move(done), name] {
        done({false, "the unreadable saved game \"" + name + "\" could not be kept aside; it is not overwritten"});
      });
      return;
    }
    unreadableGames_.erase(name);
  }
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const bool written = FileIo::Replace(slot, bytes);
  Later([done = std::move(done), written] {
    done(written ? ServiceResult{} : ServiceResult{false, "the saved game could not be written"});
  });
}

std::vector<SavedGameInfo> LocalGameServices::SavedGames() const {
  struct Found {
    std::filesystem::file_time_type time;
    std::string name;
  };
  std::vector<Found> found;
  std::error_code error;
  // With the error_code form, a saves folder that does not exist yet gives an empty range, and so
  // an empty list, instead of an exception. Files whose names do not decode are skipped.
  for (const auto& entry : std::filesystem::directory_iterator(folder_ / SAVES_FOLDER, error)) {
    if (auto name = NameFromFile(entry.path().filename().string())) found.push_back({entry.last_write_time(error), *name});
  }
  // The most recently written first, as a service lists them.
  std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.time > b.time; });
  std::vector<SavedGameInfo> games;
  for (const Found& f : found) games.push_back({f.name});
  return games;
}

void LocalGameServices::FetchSavedGames(
    HookOwner owner, std::function<void(const ServiceResult&, const std::vector<SavedGameInfo>&)> reply) {
  // The folder is listed when the reply is delivered, so a game saved between this call and the
  // poll is included.
  Later([this, done = Reply<const ServiceResult&, const std::vector<SavedGameInfo>&>(std::move(owner), std::move(reply))] {
    if (auto failure = FailureOf(Operation::FETCH_SAVED_GAMES)) {
      done(*failure, {});
      return;
    }
    done({}, SavedGames());
  });
}

void LocalGameServices::LoadSavedGame(const SavedGameInfo& game, HookOwner owner,
                                      std::function<void(const ServiceResult&, const std::string& bytes)> reply) {
  Later([this, name = game.name, done = Reply<const ServiceResult&, const std::string&>(std::move(owner), std::move(reply))] {
    if (auto failure = FailureOf(Operation::LOAD_SAVED_GAME)) {
      done(*failure, {});
      return;
    }
    // Read at delivery as well: a save made after the request but before the poll is what gets
    // loaded.
    const FileIo::ReadResult read = FileIo::ReadAtMost(folder_ / SAVES_FOLDER / FileNameFor(name), MAX_FILE_BYTES);
    switch (read.status) {
      case FileIo::ReadStatus::OK: done({}, read.bytes); return;
      // Not added to unreadableGames_, as there is no file to keep aside.
      case FileIo::ReadStatus::MISSING: done({false, "no saved game named \"" + name + "\""}, {}); return;
      case FileIo::ReadStatus::TOO_LARGE:
        // Noted so that the next SaveGame under this name keeps the existing file aside instead of
        // replacing it outright.
        unreadableGames_.insert(name);
        done({false, "the saved game \"" + name + "\" is too large"}, {});
        return;
      case FileIo::ReadStatus::FAILED:
        unreadableGames_.insert(name);
        done({false, "the saved game \"" + name + "\" could not be read"}, {});
        return;
      case FileIo::ReadStatus::NOT_A_FILE:  // refused by every write too
        done({false, "the saved game \"" + name + "\" could not be read"}, {});
        return;
    }
  });
}

}  // namespace engine
