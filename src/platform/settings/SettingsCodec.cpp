#include "platform/settings/SettingsCodec.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::json;

// Streams the file through the JSON parser and keeps only a flat object of integers and texts, so a
// hostile file (deep nesting, huge arrays) is refused at its first wrong token without building a tree.
class FlatObjectReader : public nlohmann::json_sax<Json> {
 public:
  SettingsCodec::Values values;
  std::string error;

  bool null() override { return Refuse("null"); }
  bool boolean(bool) override { return Refuse("true or false"); }
  bool number_float(number_float_t, const string_t&) override { return Refuse("a fractional number"); }
  bool binary(binary_t&) override { return Refuse("binary data"); }
  bool start_array(std::size_t) override { return Refuse("an array"); }
  bool end_array() override { return false; }  // unreachable: every array is refused at its start

  bool number_integer(number_integer_t value) override { return StoreInteger(value); }
  bool number_unsigned(number_unsigned_t value) override {
    return value > static_cast<number_unsigned_t>(std::numeric_limits<std::int32_t>::max())
               ? OutOfRange()
               : StoreInteger(static_cast<number_integer_t>(value));
  }

  bool string(string_t& value) override {
    if (!insideObject) return Refuse("a text");
    values.insert_or_assign(std::move(pendingKey), std::move(value));
    return true;
  }

  bool start_object(std::size_t) override {
    if (insideObject) return Refuse("an object");
    insideObject = true;
    return true;
  }
  bool key(string_t& name) override {
    pendingKey = std::move(name);
    return true;
  }
  bool end_object() override {
    insideObject = false;
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& problem) override {
    error = std::string("invalid JSON: ") + problem.what();
    return false;
  }

 private:
  bool insideObject = false;
  std::string pendingKey;

  bool StoreInteger(number_integer_t value) {
    if (!insideObject) return Refuse("a number");
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
      return OutOfRange();
    }
    values.insert_or_assign(std::move(pendingKey), static_cast<std::int32_t>(value));
    return true;
  }

  bool OutOfRange() {
    error = "setting \"" + pendingKey + "\" is outside the 32-bit integer range";
    return false;
  }

  bool Refuse(const std::string& found) {
    error = insideObject ? "setting \"" + pendingKey + "\" holds " + found + ", not an integer or a text"
                         : "the file holds " + found + ", not a JSON object";
    return false;
  }
};

}  // namespace

SettingsCodec::Decoded SettingsCodec::Decode(std::string_view bytes) {
  FlatObjectReader reader;
  if (!Json::sax_parse(bytes.begin(), bytes.end(), &reader)) return {std::nullopt, std::move(reader.error)};
  return {std::move(reader.values), {}};
}

std::string SettingsCodec::Encode(const Values& values) {
  Json object = Json::object();
  for (const auto& entry : values) {
    std::visit([&object, &entry](const auto& held) { object[entry.first] = held; }, entry.second);
  }
  return object.dump(2) + "\n";
}

}  // namespace engine
