#include "platform/settings/SettingsCodec.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::json;

// Streams the file through the JSON parser and keeps the members that are integers in range or texts,
// skipping any other member (counting nesting, never building a tree), so one bad value costs only its
// own key. Anything that is not an object at the top is refused at its first token.
class FlatObjectReader : public nlohmann::json_sax<Json> {
 public:
  std::optional<SettingsCodec::Values> values;  // set at the top-level object's start
  std::string error;                            // every reason something was left out

  bool null() override { return Skip("null"); }
  bool boolean(bool) override { return Skip("true or false"); }
  bool number_float(number_float_t, const string_t&) override { return Skip("a fractional number"); }
  bool binary(binary_t&) override { return Skip("binary data"); }
  bool start_array(std::size_t) override { return Enter("an array"); }
  bool end_array() override { return Leave(); }

  bool number_integer(number_integer_t value) override { return StoreInteger(value); }
  bool number_unsigned(number_unsigned_t value) override {
    return value > static_cast<number_unsigned_t>(std::numeric_limits<std::int32_t>::max())
               ? Skip("a number outside the 32-bit integer range")
               : StoreInteger(static_cast<number_integer_t>(value));
  }

  bool string(string_t& value) override {
    if (skipDepth > 0) return true;
    if (!values) return Refuse("a text");
    values->insert_or_assign(std::move(pendingKey), std::move(value));
    return true;
  }

  bool start_object(std::size_t) override {
    if (values || skipDepth > 0) return Enter("an object");
    values.emplace();
    return true;
  }
  bool key(string_t& name) override {
    if (skipDepth == 0) pendingKey = std::move(name);
    return true;
  }
  bool end_object() override { return skipDepth > 0 ? Leave() : true; }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& problem) override {
    Note(std::string("invalid JSON: ") + problem.what());
    return false;
  }

 private:
  std::string pendingKey;
  std::size_t skipDepth = 0;  // nesting inside a member being skipped

  bool StoreInteger(number_integer_t value) {
    if (skipDepth > 0) return true;
    if (!values) return Refuse("a number");
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
      return Skip("a number outside the 32-bit integer range");
    }
    values->insert_or_assign(std::move(pendingKey), static_cast<std::int32_t>(value));
    return true;
  }

  // A member of the wrong kind is left out; the rest of the object is still read.
  bool Skip(const std::string& found) {
    if (skipDepth > 0) return true;
    if (!values) return Refuse(found);
    Note("setting \"" + pendingKey + "\" holds " + found + ", not an integer or a text");
    return true;
  }

  bool Enter(const std::string& found) {
    if (skipDepth == 0 && !values) return Refuse(found);
    if (skipDepth == 0) Skip(found);
    ++skipDepth;
    return true;
  }

  bool Leave() {
    --skipDepth;
    return true;
  }

  bool Refuse(const std::string& found) {
    Note("the file holds " + found + ", not a JSON object");
    return false;
  }

  void Note(const std::string& reason) { error += (error.empty() ? "" : "; ") + reason; }
};

}  // namespace

SettingsCodec::Decoded SettingsCodec::Decode(std::string_view bytes) {
  FlatObjectReader reader;
  (void)Json::sax_parse(bytes.begin(), bytes.end(), &reader);  // a refusal is in reader.error
  return {std::move(reader.values), std::move(reader.error)};
}

std::string SettingsCodec::Encode(const Values& values) {
  Json object = Json::object();
  for (const auto& entry : values) {
    std::visit([&object, &entry](const auto& held) { object[entry.first] = held; }, entry.second);
  }
  return object.dump(2) + "\n";
}

}  // namespace engine
